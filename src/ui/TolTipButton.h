#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTPushButton.h"
#include "ui/TolTipHover.h"

#include <QFont>
#include <QImage>
#include <QRectF>

// The general button of the client: the hover behaviour of TolTipView plus hover images (bundle
// names or web addresses, image objects winning over names), a gate by main tab and login state
// (`level`), configurable tracking options and a throttle on computed tooltip positions.
// Place it with setFrame.
class TolTipButton : public LTPushButton, public TolTipHover {
    Q_OBJECT
public:
    explicit TolTipButton(QWidget* parent = nullptr);

    // 9999 passes always; 9998 and above pass while nobody is logged in; for a logged-in user
    // 4 passes on the trading view, 3 on quick trading, 1 on the strategy page, 0 on tab 3.
    uint level = 9999;
    bool leftAlignment = false;
    QString tolImgNor;
    QString tolImgSel;
    QImage img_tolNor;
    QImage img_tolSel;

    static constexpr unsigned kDefaultOption = 807;
    unsigned option() const { return m_option; }
    void setOption(unsigned option);

    void setFrame(const QRectF& frame);
    void updateTrackingAreas();
    void lt_addTrackingArea() override;

    bool checkCanShow() const override;
    bool levelCheck() const;
    void mouseEntered(const QMouseEvent& event) override;
    void mouseMoved(const QMouseEvent& event) override;
    void mouseExited(const QMouseEvent& event) override;
    bool checkMouseOutSelfArea(const QMouseEvent&) const { return false; }
    void showTolTip(const QMouseEvent& event) override;
    // In a window, not transparent, not hidden itself or by an ancestor, and partly on screen.
    bool isVisibleInWindow() const;

    static TolTipButton* lt_btnWithTarget(QObject* target, Action action);
    static TolTipButton* lt_btnWithTarget(QObject* target, Action action, const QColor& bgColor);
    static TolTipButton* lt_btnWithTarget(QObject* target, Action action, const QString& imageName);
    static TolTipButton* lt_btnWithImageName(const QString& imageName);
    static TolTipButton* lt_btnWithTarget(QObject* target, Action action, const QImage& image);
    // The info icon beside form fields: "note", "note1" on hover, no highlight.
    static TolTipButton* wq_noteBtnF(const QRectF& frame, const QString& toltip);
    static TolTipButton* lt_lab();
    static TolTipButton* lt_labCenter();
    static TolTipButton* lt_labFont(const QFont& font);
    static TolTipButton* lt_labFont(const QFont& font, int alignment);

    // The time of the last computed tooltip of any button, in milliseconds.
    static double lastTipMs;

protected:
    virtual void createView() {}
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyImage(const QString& name, const QImage& object);

    unsigned m_option = kDefaultOption;
    ReplyGuard m_imageGuard;
};
