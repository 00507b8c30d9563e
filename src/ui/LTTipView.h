#pragma once
#include "ui/LTBaseView.h"

#include <QString>
#include <QtGlobal>

class QLabel;

// The tip banner: one for the whole client, white text on a dark translucent box centred over a
// view. A show moves it to the new host; the last scheduled hide removes it. The banner is held
// weakly: when a host is deleted with the banner inside, the next show makes a new one.
class LTTipView final : public LTBaseView {
    Q_OBJECT
public:
    // The one banner, made on first use (and again after a host took it along when deleted).
    static LTTipView* sharedInstance();

    bool showed = false;
    QLabel* msgLable = nullptr;

    // Places the banner over the host (the front window view when null); schedules nothing.
    static void showTip(const QString& text, QWidget* host);
    static void hideTip();
    static void hideTips();
    static void showTips(const QString& text, QWidget* host);
    static void showTips(const QString& text, QWidget* host, qint64 afterHide);
    static void showTips(const QString& text, qint64 afterHide);
    static void showTips(const QString& text);
    // The same banner with a hide of its own: 3 s after the last of these shows, test_hideTip runs.
    static void test_showTips(const QString& text, QWidget* fv);
    static void test_hideTip();
    static void test_hideTips();

    // The banner's colour for the current theme.
    static QColor backgroundColor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LTTipView();
    void recolour();
    void place(QWidget* host, const QString& text);
    static void scheduleHide(double seconds);
    QColor m_background;
};
