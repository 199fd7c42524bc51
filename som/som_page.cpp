#include "app/Unit1.h"

namespace kitwork {

void TForm1::SendSoMToCalcClick(QObject *) {}

} // namespace kitwork
