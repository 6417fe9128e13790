// Bitquill: the bitmap font editor.

#include "app/bitquill.h"

int main(int argc, char** argv) {
  bitquill::CBitquillApp app(argc, argv);
  if (!app.InitInstance()) {
    return 1;
  }
  return bitquill::CBitquillApp::exec();
}
