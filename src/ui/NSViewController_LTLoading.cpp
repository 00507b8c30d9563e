#include "ui/NSViewController_LTLoading.h"

#include "ui/NSView_SaveImg_Overlays.h"

namespace NSViewController_LTLoading {

void showLoadingWithMsg(QWidget* controller, const QString& msg) { NSView_SaveImg::showLoadingWithMsg(controller, msg); }

void showLoadingView(QWidget* controller) { NSView_SaveImg::showLoadingView(controller); }

void hideLoadingView(QWidget* controller) { NSView_SaveImg::hideLoadingView(controller); }

} // namespace NSViewController_LTLoading
