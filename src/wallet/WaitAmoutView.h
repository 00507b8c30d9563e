#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QStringList>

#include <memory>

class LTPushButton;
class WaitAmountHisView;
class WaitAmountInfoMO;
class WaitAmountNorView;
class WaitAmountPersonalView;

// The pending-cash panel of the main window: tabs for the overview, the special-programme page and
// the history over one content box. It owns the summary: asks for it, hands it to the pages, fits
// the tabs to it and tells the left bar the claimable amount.
class WaitAmoutView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WaitAmoutView(const QRectF& frame, QWidget* parent = nullptr);
    ~WaitAmoutView() override;

    static constexpr double topH = 30, btnY = 5, btnH = 26, btnW = 162;
    static constexpr long long kBtnTag = 20000;

    std::shared_ptr<WaitAmountInfoMO> mo;
    int selIdx() const { return m_selIdx; }
    bool showing = false;
    bool firstLoad = true;
    bool isReq = false;
    QStringList kTopTitles;
    QStringList tits;

    QWidget* topView = nullptr;
    QWidget* cv = nullptr;
    WaitAmountNorView* norView = nullptr;
    WaitAmountPersonalView* personalView = nullptr;
    WaitAmountHisView* hisView = nullptr;
    QList<LTPushButton*> btns;
    LTPushButton* personalBtn = nullptr;
    LTPushButton* hisBtn = nullptr;
    QWidget* redPoint = nullptr;

    // The per-user key of the special-programme tab's red dot.
    static QString redPersonalKey();

    void showView(bool show);
    void reqWaitInfo();
    void setSelIdx(int idx);
    void btnAction(int idx);
    void configData(const QVariantMap& dict);
    void logoutAction();
    void loginAction();
    bool redPointShown() const;

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void confitTitles();
    void btnSel(LTPushButton* btn, bool sel);
    void showContentView(int idx);
    void configTopSpecialBtn(bool showSpecial);
    void configRed_Personal();
    void hideRed_Personal();

    int m_selIdx = 0;
    ReplyGuard m_summaryGuard;
    // A trigger came while a summary request was in flight: ask once more after its reply.
    bool m_reqAgain = false;
};
