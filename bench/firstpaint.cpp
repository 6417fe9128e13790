// The editor started as its main function starts it (optionally with a
// document), ended after the first paint of its window.

#include "firstpaint.h"
#include "app/bitquill.h"

int main(int argc, char** argv) {
  bitquill::CBitquillApp app(argc, argv);
  const bitquill::bench::QuitAfterFirstPaint quit(app);
  if (!app.InitInstance()) {
    return 1;
  }
  return bitquill::CBitquillApp::exec();
}
