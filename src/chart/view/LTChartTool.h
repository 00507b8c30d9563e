#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/LTChartBaseView.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class LTStockMO;
class QWidget;

// The 18-point strip over an indicator pane: a settings button, the indicator picker's title, the
// value tip and, on sub panes, a close button at the right edge. It reports what the user does
// through its callbacks; the chart decides what to draw.
class LTChartTool final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit LTChartTool(QWidget* parent = nullptr);

    static constexpr double kHeight = 18;

    // 0 the price pane (overlays 100-107), 1 and 2 the sub panes (indicators 200-209).
    void configToolType(uint type);
    void configFrame(const QRectF& rect) override;
    // Selects entry i (its type code i + tagDef) and tells selBlock.
    void configMenu(int i);
    void setCurType(int type);
    // The settings button: opens the indicator settings window on the selected indicator, or hides it.
    void setAction() { showSettingWindow(); }
    void showSettingWindow();
    // Always opens the window (the right-click menu's entry), also while the button is selected.
    void menu_showSettingWindow();
    bool setBtnSelected() const { return m_setSelected; }
    QWidget* settingWindow() const { return m_settingWindow.data(); }
    void setHideTip(bool hide);
    // Shows the bar's values of that indicator as the tip, one colour per line; a null bar keeps the tip.
    void configIndicatorsAbsWithMo(const std::shared_ptr<LTStockMO>& mo, int type);
    // The tip's whole text ("-" until a bar was given).
    QString tipString() const { return m_tip.isEmpty() ? tipText : m_tip.string(); }
    // What the tip draws: the whole text where it fits, else its start ending in "…".
    QString tipShownText() const;
    bool tipElided() const { return m_tipElided; }
    // Where the tip's text may go: the tip, short of the close button while that shows.
    QRectF tipTextRect() const;
    void setCloseViceAction(std::function<void(int)> action);
    void setMenuMaxCount(int count) { menuMaxCount = count; }
    void setFromNewbie(bool newbie) { fromNewbie = newbie; }
    // The picker's list, over the main window (or, in the order windows' chart, over the chart).
    void showMenu();
    class KLineMenu* openMenu() const;
    // The close button: 2 from the first sub pane's header, 3 from the second's; nothing on the price pane.
    void closeAction();

    void changeLanguage() override;
    void changeThemeColor() override;

    uint toolType = 0;
    QStringList list;
    int tagDef = 100;
    int curIdx = 0;
    int curType = 100;
    QString curKey;
    int menuMaxCount = 0;
    bool fromNewbie = false;
    bool hideTip = false;
    QString tipText = QStringLiteral("-");
    std::function<void(int)> selBlock;
    std::function<void()> updateBlock;

    QRectF setBtnFrame() const { return QRectF(0, 0, kHeight, kHeight); }
    QRectF menuBtnFrame() const { return m_menuFrame; }
    QRectF tipFrame() const { return m_tipFrame; }
    QRectF closeBtnFrame() const { return QRectF(width() - kHeight, 0, kHeight, kHeight); }
    bool closeShown() const { return bool(m_closeViceAction); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // One coloured piece of the tip as drawn, at x from the tip's left edge.
    struct TipPiece {
        QString text;
        QColor color;   // as drawn: the line's colour, or the title colour, made readable on the strip
        double x = 0;
    };
    void layoutParts();
    void layoutTip();

    std::function<void(int)> m_closeViceAction;
    QRectF m_menuFrame, m_tipFrame;
    QString m_setTip;
    LTAttributedString m_tip;
    QList<TipPiece> m_tipPieces;
    bool m_tipElided = false;
    bool m_framed = false;   // configFrame has set the width
    QPointer<class KLineMenu> m_menu;
    QPointer<QWidget> m_settingWindow;
    bool m_setSelected = false;
};
