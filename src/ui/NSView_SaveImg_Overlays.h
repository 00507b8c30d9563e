#pragma once
#include <QColor>
#include <QPointF>
#include <QString>
#include <QVariantMap>
#include <QtGlobal>

class QWidget;

// Transient overlays on any view: the spinner over the view itself, the loading, success and
// failure toasts in the front or main window, the shared tip banner and the empty-list placeholder.
// Overlays are found again by their tags and removed by delayed calls that a new show restarts.
namespace NSView_SaveImg {

// Tags of the overlay parts.
constexpr long long kSpinnerIconTag = 8957;     // platform tag
constexpr long long kSpinnerCaptionTag = 8958;  // platform tag
constexpr long long kSpinnerMaskTag = 8956;     // integer tag
constexpr long long kSuccessToastTag = 168100;
constexpr long long kFailToastTag = 168101;
constexpr long long kLoadingToastTag = 168102;
constexpr long long kIconTipTag = 16800;
inline const QString kEmptyViewTag = QStringLiteral("LTEmptyView");

// The platform's control tag: the receiver itself or its nearest descendant carrying it.
void setTag(QWidget* view, long long tag);
long long tag(const QWidget* view);
QWidget* viewWithTag(QWidget* view, long long tag);

// ---- spinner over the receiver
void showLoadingView(QWidget* view);
void showLoadingWithMsg(QWidget* view, const QString& msg);
void showLoadingWithMsg(QWidget* view, const QString& msg, bool autoHide);
void showLoadingWithMsg(QWidget* view, const QString& msg, const QString& imgName);
void showLoadingWithMsg(QWidget* view, const QString& msg, const QString& imgName, const QColor& txcor, const QPointF& centerPoint);
void showLoadingWithMaskView(QWidget* view);
void hideLoadingView(QWidget* view);
// A null text: no caption; any text (the empty one too) gets one.
void LT_createLoadingView(QWidget* view, const QString& msg, const QString& imgName);

// ---- toasts in the front or main window
void lt_showLoadingViewMsg(QWidget* view, const QString& msg);
void lt_showLoadingView(QWidget* view, const QVariantMap& dict);
void lt_mainShowLoadingView(QWidget* view, const QVariantMap& dict);
void lt_showSuccessViewMsg(const QString& msg);
void lt_showSuccessView(const QVariantMap& dict);
void lt_mainShowSuccessView(const QVariantMap& dict);
void lt_showFailViewMsg(const QString& msg);
void lt_showTips_success(QWidget* view, const QString& text);
QWidget* findLoadingView();
QWidget* findSuccessView();
QWidget* findFailView();
void lt_hideLoadingView();
void lt_hideSuccessView();
void lt_hideFailView();

// ---- tip banner (one for the whole client, removed 3 s after the last show)
void lt_showTips(QWidget* view, const QString& text);
void lt_showTips(QWidget* view, const QString& text, qint64 afterHide);
void lt_hideTips();
// Kept for the test builds of the banner: the show does nothing, the hide is LTTipView::test_hideTips.
void onlytest_showTips(QWidget* view, const QString& text);
void onlytest_hideTips(QWidget* view);
// The spinner's parts keep the order they were added in: this does nothing.
void bringSubviewToFront(QWidget* view, QWidget* subview);

// ---- empty-list placeholder, made once per view and reused
void showEmptyView(QWidget* view, const QString& msg, const QString& icon, const QRectF& frame);
void showEmptyView(QWidget* view, const QString& msg, const QString& icon);
void hidEmptyView(QWidget* view);

} // namespace NSView_SaveImg
