#pragma once
#include "model/QuoteObserver.h"
#include "ui/LTChartBaseView.h"

#include <QPointF>
#include <QStringList>

#include <functional>
#include <memory>

class AskBidView2;
class LTPushButton;
class LTSubBase;
class QuotationMO;
class TolTipButton;

// The bar above a K-line chart. First line: the product's name, its position-count badge, its full
// name and on the right the new-order, details ("F10"), compare ("VS"), full-screen and right-column
// buttons. Second line: the sell and buy prices, the period button with its list, the tool group
// (zoom in, zoom out, sub-pane count, price alert, drawing tools) and the show-lines button. The
// header keeps the chosen period and pane count in the defaults store and reports every choice
// through its callbacks; it never loads data.
class LTChartHead final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit LTChartHead(QWidget* parent = nullptr);
    ~LTChartHead() override;

    static constexpr double kHeight = 64;

    // 0 the main window's header, 2 the beginner one (order and new-user windows).
    void setChartStyle(uint style);
    uint chartStyle() const { return m_style; }
    bool fromNewbie() const { return m_style == 2; }
    void changeMO(const std::shared_ptr<QuotationMO>& mo);
    void changeTimeInd(int n);
    void changeChartNumType(int n);
    // The stored number of sub panes of that style (the main window's seeded once to 2, the
    // beginner one's to 0).
    static int currentChartNumType(uint style);
    int currentChartNumType() const { return currentChartNumType(m_style); }
    // The stored period index of that style (0 when absent or out of range).
    static int currentTimeInd(uint style);
    void setShowPrice(bool show);
    bool showPrice() const { return m_showPrice; }
    void configFrame(const QRectF& rect) override;
    void changeLanguage() override;
    void changeThemeColor() override;

    // ---- first line
    void configHoldNum(qint64 n);
    void configHoldBG();
    void changeHoldNum();
    void holdNumAction();
    void nfc_updateFullName();
    void checkShowF10();
    void f10Action();
    void vsAction();
    void fullAction();
    void hideRightAction();
    void nfc_logout();
    void orderAction();
    void configLabsFrame();
    void configRightFrame();
    void configNewOrderFrame();
    // ---- second line
    void configMenu(int idx, bool needBlock);
    void configMenu();
    void configNumMenu(int n);
    void showMenu();
    void showNumMenu();
    void zoomInAction();
    void zoomOutAction();
    void remindAction();
    void drawLineAction();
    void showLineAction();
    void checkRemindBtnEnabled();
    void configFrame_2line();
    // A header too narrow to hold the full name and both prices whole on its two lines lays them
    // out on three: names; prices with the product buttons; the trade button with the chart tools.
    bool compact() const { return m_compact; }

    const std::shared_ptr<QuotationMO>& mo() const { return m_mo; }
    QString name = QStringLiteral("_");
    qint64 holdNum = 0;
    bool hideRS = false;
    int curIdx = 0;
    QStringList list;
    double nameLabH = 15, vh_old = 36, mar = 9, spaceW = 6, btnH = 18, btnY = 9;

    AskBidView2* sellBuyView2() const { return m_sellBuyView2; }
    int timeInd() const { return curIdx; }
    int chartNum() const { return m_chartNum; }

    LTPushButton* nameLab() const { return m_nameLab; }
    LTPushButton* fullNameLab() const { return m_fullNameLab; }
    LTPushButton* holdLab() const { return m_holdLab; }
    TolTipButton* orderBtn() const { return m_orderBtn; }
    TolTipButton* f10Btn() const { return m_f10Btn; }
    TolTipButton* vsBtn() const { return m_vsBtn; }
    TolTipButton* fullBtn() const { return m_fullBtn; }
    TolTipButton* hideRightBtn() const { return m_hideRightBtn; }
    TolTipButton* menuBtn() const { return m_menuBtn; }
    LTSubBase* toolView() const { return m_toolView; }
    TolTipButton* zoomInBtn() const { return m_zoomInBtn; }
    TolTipButton* zoomOutBtn() const { return m_zoomOutBtn; }
    TolTipButton* chartNumBtn() const { return m_chartNumBtn; }
    TolTipButton* remindBtn() const { return m_remindBtn; }
    TolTipButton* drawLineBtn() const { return m_drawLineBtn; }
    TolTipButton* showLineBtn() const { return m_showLineBtn; }
    bool fullState() const { return m_full; }
    // The picture names last given to the chart-count button and the full-screen button.
    QString chartNumImage() const { return m_chartNumImage; }
    QString fullImage() const { return m_fullImage; }

    std::function<void(int)> changeChartTimeInd;
    std::function<void(int)> changeChartNum;
    std::function<void(bool)> zoomBlock;
    std::function<void()> drawLineWindowShow;
    std::function<void(uint, QPointF)> showLineMenuBlock;
    std::function<void()> BgClickBlock;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void createView();
    void createSecondLine();
    void addObservers();
    void configImages();
    void configTolTips();
    bool inMainWindow() const;
    QString themed(const QString& name) const;
    TolTipButton* toolButton(int index);
    // Chooses the two-line or the three-line layout for the header's width and texts, then lays
    // every line out.
    void relayout();
    bool twoLinesHold() const;
    double orderTitleWidth() const;
    // Where the period button starts on the trading header's tools line (its prices end before it).
    double periodButtonX() const;

    uint m_style = 0;
    bool m_styleApplied = false;
    std::shared_ptr<QuotationMO> m_mo;
    QuoteObserver m_quotes;
    AskBidView2* m_sellBuyView2 = nullptr;
    bool m_showPrice = true;
    bool m_full = false;
    bool m_compact = false;
    int m_chartNum = 0;
    QString m_chartNumImage, m_fullImage;
    QWidget* m_bottomLine = nullptr;
    LTPushButton* m_nameLab = nullptr;
    LTPushButton* m_fullNameLab = nullptr;
    LTPushButton* m_holdLab = nullptr;
    TolTipButton* m_orderBtn = nullptr;
    TolTipButton* m_f10Btn = nullptr;
    TolTipButton* m_vsBtn = nullptr;
    TolTipButton* m_fullBtn = nullptr;
    TolTipButton* m_hideRightBtn = nullptr;
    TolTipButton* m_menuBtn = nullptr;
    LTSubBase* m_toolView = nullptr;
    TolTipButton* m_zoomInBtn = nullptr;
    TolTipButton* m_zoomOutBtn = nullptr;
    TolTipButton* m_chartNumBtn = nullptr;
    TolTipButton* m_remindBtn = nullptr;
    TolTipButton* m_drawLineBtn = nullptr;
    TolTipButton* m_showLineBtn = nullptr;
};
