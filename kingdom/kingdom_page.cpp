#include "app/Unit1.h"

namespace kitwork {

void TForm1::KDConvertClick(QObject *) {}
void TForm1::ProvComboChange(QObject *) {}
void TForm1::KDResetClick(QObject *) {}
void TForm1::Sortera() {}
void TForm1::SorteraNW() {}
void TForm1::SorteraAcres() {}
void TForm1::TPCheckClick(QObject *) {}
void TForm1::MaxTPClick(QObject *) {}
void TForm1::OutputClick(QObject *) {}

} // namespace kitwork
