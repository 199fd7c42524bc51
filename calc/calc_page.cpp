#include "app/Unit1.h"

namespace kitwork {

void TForm1::OppListClick(QObject *) {}
void TForm1::YouListClick(QObject *) {}
void TForm1::CalcButtonClick(QObject *) {}
void TForm1::SwitchButtonClick(QObject *) {}
void TForm1::ResetButtonClick(QObject *) {}

} // namespace kitwork
