#pragma once
#include <QString>

class QWidget;

// The spinner overlay of a screen, on its root view: a widget is its own controller's view, so
// each operation hands the receiver unchanged to the view operation of the same name.
namespace NSViewController_LTLoading {

void showLoadingWithMsg(QWidget* controller, const QString& msg);
void showLoadingView(QWidget* controller);
void hideLoadingView(QWidget* controller);

} // namespace NSViewController_LTLoading
