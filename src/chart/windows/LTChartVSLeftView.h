#pragma once
#include "chart/kline/LTStockMO.h"
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class ChooseCodeView1;
class LTPushButton;
class QuotationMO;
class WQLabel;

// The info column of a compare pane: the product chooser, the product's full name, and the date,
// open, high, low and close of its day bar, which the pane's live quotes keep current.
class LTChartVSLeftView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LTChartVSLeftView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double vw = 204;

    void configMO(const std::shared_ptr<QuotationMO>& product);
    // The chart's newest bar after a live tick.
    void configStockMO(const std::shared_ptr<LTStockMO>& bar);
    void reqKLineCharts();
    void showMenu();
    void hideCodeAction();
    void codeViewSelMo();

    std::function<void(bool)> showBorderBlock;
    std::function<void(const std::shared_ptr<QuotationMO>&)> changeMoBlock;

    std::shared_ptr<QuotationMO> mo;
    std::shared_ptr<LTStockMO> smo;
    double lastClosePrice = 0;
    // Open, high, low and close as shown.
    QString valueText(int row) const;
    QString dateText() const;
    QString descText() const;
    ChooseCodeView1* codeView() const { return m_codeView; }
    LTPushButton* menuBtn() const { return m_menuBtn; }
    bool menuShown() const;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF chooserFrame() const;
    void configCharts(const LTStockMOList& bars);
    void configFrame_Desc();
    QString fmt(double v) const;

    LTPushButton* m_menuBtn = nullptr;
    WQLabel* m_descLab = nullptr;
    WQLabel* m_timeLab = nullptr;
    WQLabel* m_tips[4] = {nullptr, nullptr, nullptr, nullptr};
    WQLabel* m_labs[4] = {nullptr, nullptr, nullptr, nullptr};
    LTPushButton* m_codeBgView = nullptr;
    ChooseCodeView1* m_codeView = nullptr;
    ReplyGuard m_dayGuard;
};
