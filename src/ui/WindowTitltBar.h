#pragma once
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>

class LTBaseIV;
class TolTipButton;
class WQLabel;

// The title bar of every secondary window: a title, a close button at the right end and an
// optional information icon beside the title, in four layouts. It follows the theme when its
// window calls changeThemeColor; it observes nothing itself.
class WindowTitltBar : public QWidget {
    Q_OBJECT
public:
    enum Style { Created, LeftTitle, CenterTitleConfig, CenterTitle, NoIconGray };

    explicit WindowTitltBar(const QRectF& frame, QWidget* parent = nullptr);

    WQLabel* titleLab = nullptr;
    TolTipButton* closeBtn = nullptr;
    std::function<void()> closeAction;
    LTBaseIV* icon = nullptr;
    QPointer<QWidget> topView;

    QString title() const { return m_title; }
    // An empty or null text shows as empty.
    void setTitle(const QString& title);
    QString centerTitle() const { return m_centerTitle; }
    void setCenterTitle(const QString& title);
    void leftTileConfig();
    void centerTitleConfig();
    void configNoIconGrayBG();
    void changeTitleBarH(double height);
    void closeBtnAction();
    // The information icon, made hidden on first use, right of the title.
    TolTipButton* tipIconIV();
    QString tipIcon() const { return m_tipIcon; }
    void setTipIcon(const QString& imageName);
    QString tipIcon_tolTip() const { return m_tipIconTolTip; }
    void setTipIcon_tolTip(const QString& text);
    void configBg();
    void changeThemeColor();
    static QString closeImageName();

    Style style() const { return m_style; }

protected:
    void createView();
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void layoutTipIcon();

    Style m_style = Created;
    QString m_title = QStringLiteral("");
    QString m_centerTitle;
    QString m_tipIcon;
    QString m_tipIconTolTip;
    TolTipButton* m_tipIconIV = nullptr;
};
