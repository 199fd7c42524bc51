#include "app/Unit1.h"

namespace kitwork {

void TForm1::Button1Click(QObject *) {}
void TForm1::Button2Click(QObject *) {}
void TForm1::Button4Click(QObject *) {}

} // namespace kitwork
