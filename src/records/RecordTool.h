#pragma once
#include "ui/LTChartBaseView.h"

#include <functional>
#include <memory>

class LTBorderButtton;
class LTPushButton;
class RecordMenuMO;

// The strip of filter and action buttons above each records table: up to five pull-downs (trade type,
// product, direction, cycle, state), close-all and full view, chosen by the record type. It holds no
// records: a pull-down asks for the filter menu, close-all and full view are announced by notifications,
// and the owner hands the chosen entries back for display.
class RecordTool final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit RecordTool(QWidget* parent = nullptr);

    static constexpr double kBtnX = 6, kBtnH = 24, kBtnY = 6;

    void configFrame(const QRectF& rect) override;
    uint recordType() const { return m_recordType; }
    void setRecordType(uint type);
    bool showInWindow() const { return m_showInWindow; }
    void setShowInWindow(bool showInWindow) { m_showInWindow = showInWindow; }
    bool hideFull() const { return m_hideFull; }
    void setHideFull(bool hideFull);
    bool closeAllEnable() const { return m_closeAllEnable; }
    void setCloseAllEnable(bool enable);

    using Entry = std::shared_ptr<RecordMenuMO>;
    void setMo_cz_p(const Entry& mo) { m_cz_p = mo; retitle(); }
    void setMo_cz_d(const Entry& mo) { m_cz_d = mo; retitle(); }
    void setMo_cz_t(const Entry& mo) { m_cz_t = mo; retitle(); }
    void setMo_gd_p(const Entry& mo) { m_gd_p = mo; retitle(); }
    void setMo_gd_d(const Entry& mo) { m_gd_d = mo; retitle(); }
    void setMo_gd_t(const Entry& mo) { m_gd_t = mo; retitle(); }
    void setMo_czHis_p(const Entry& mo) { m_czHis_p = mo; retitle(); }
    void setMo_czHis_c(const Entry& mo) { m_czHis_c = mo; retitle(); }
    void setMo_czHis_t(const Entry& mo) { m_czHis_t = mo; retitle(); }
    void setMo_gdHis_p(const Entry& mo) { m_gdHis_p = mo; retitle(); }
    void setMo_gdHis_c(const Entry& mo) { m_gdHis_c = mo; retitle(); }
    void setMo_gdHis_s(const Entry& mo) { m_gdHis_s = mo; retitle(); }
    void setMo_gdHis_t(const Entry& mo) { m_gdHis_t = mo; retitle(); }
    void setMo_hq_p(const Entry& mo) { m_hq_p = mo; retitle(); }
    // The product button's title; "LSK_3_37" for an empty text.
    void configText_Proudct(const QString& text);

    // What the pull-downs call while the tool sits in the detached records window.
    std::function<void()> showMenuProduct, showMenuDirection, showMenuCycle, showMenuState, showMenuTradeType;

    LTBorderButtton* productBtn() const { return m_productBtn; }
    LTBorderButtton* directionBtn() const { return m_directionBtn; }
    LTBorderButtton* cycleBtn() const { return m_cycleBtn; }
    LTBorderButtton* stateBtn() const { return m_stateBtn; }
    LTBorderButtton* tradeTypeBtn() const { return m_tradeTypeBtn; }
    LTPushButton* closeAllBtn() const { return m_closeAllBtn; }
    LTPushButton* showFullBtn() const { return m_showFullBtn; }

    void productAction();
    void directionAction();
    void cycleAction();
    void stateAction();
    void tradeTypeAction();
    void closeAllAction();
    void showFullAction();

    void changeLanguage() override;
    void changeThemeColor() override;
    // The whole title of a pull-down that shows it cut; empty when it shows it whole.
    static QString cutTitle(const LTBorderButtton* button);

protected:
    // A pull-down's tooltip holds its whole title while the button shows it cut.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LTBorderButtton* pullDownBtn(std::function<void()> action);
    void pullDown(LTBorderButtton* btn, const QString& name, const std::function<void()>& block);
    void changeCloseAllBtnText();
    void placeFiltersBeforeCloseAll();
    void retitle();
    void configBtnsImg();

    uint m_recordType = 0;
    bool m_showInWindow = false;
    bool m_hideFull = false;
    bool m_closeAllEnable = false;
    Entry m_cz_p, m_cz_d, m_cz_t, m_gd_p, m_gd_d, m_gd_t, m_czHis_p, m_czHis_c, m_czHis_t, m_gdHis_p, m_gdHis_c, m_gdHis_s,
        m_gdHis_t, m_hq_p;
    QString m_productText;   // configText_Proudct's title while set
    LTBorderButtton* m_productBtn = nullptr;
    LTBorderButtton* m_directionBtn = nullptr;
    LTBorderButtton* m_cycleBtn = nullptr;
    LTBorderButtton* m_stateBtn = nullptr;
    LTBorderButtton* m_tradeTypeBtn = nullptr;
    LTPushButton* m_closeAllBtn = nullptr;
    LTPushButton* m_showFullBtn = nullptr;
};
