#pragma once
#include "platform/BusyGuard.h"
#include "ui/LTBaseView.h"

#include <QPointer>

#include <memory>

class LTPushButton;
class QScrollArea;
class QTimer;
class RuleWebWindow;
class WaitAmountInfoMO;
class WaitAmountProssCardView;

// The pending-cash overview: the total held, the claimable, received and expired amounts, the claim
// button, a tip for a special programme, and the goals box with one card per trading goal. The
// amounts block and the goals heading are painted; the buttons and cards are widgets.
class WaitAmountNorView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WaitAmountNorView(const QRectF& frame, QWidget* parent = nullptr);
    ~WaitAmountNorView() override;

    static constexpr double kColumnW = 630;
    static constexpr int kLoadingLimitMs = 60000;

    std::shared_ptr<WaitAmountInfoMO> mo;
    void setMo(const std::shared_ptr<WaitAmountInfoMO>& summary);
    bool showing() const { return m_showing; }
    void setShowing(bool showing);

    void waitReciveAction();
    void rechargeAction();
    void showRule();
    // The tab's summary request answered (or failed): a claim chain that waited for it ends.
    void summaryAnswered();
    // Logout: a claim in flight ends and its reply is dropped.
    void resetClaim();
    bool claimBusy() const { return m_claimGuard.busy(); }

    // The pause-notice key of the user and programme (outside characters dropped from the id).
    static QString pauseAlertKey(const QString& userId, const QString& specialWelfareId);

    // What the view shows, for its painting and for tests.
    QString totalText;
    QString claimableText;
    QString receivedText;
    QString expiredText;
    QString tipText;
    bool tipShown = false;
    QString moreDesc;
    QWidget* document = nullptr;
    QWidget* topView = nullptr;
    QWidget* btmBGView = nullptr;
    LTPushButton* waitAmountBtn = nullptr;
    LTPushButton* rechargeBtn = nullptr;
    QList<WaitAmountProssCardView*> cards;
    QScrollArea* scrollView = nullptr;
    QPointer<RuleWebWindow> ruleView;

    // The rectangles the painting uses, in topView and btmBGView coordinates.
    QRectF totalCaptionRect() const;
    QRectF tipBoxRect() const { return m_tipBox; }
    QRectF descRect() const { return m_descRect; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createView();
    void configView();
    void reloadTopView();
    void reloadBtmView();
    void layoutColumn();
    void firstRuleViewShow();
    void showWaitLimitPauseAlert();
    void reqWaitRevice(BusyGuard::Token token);
    void paintTop(QPainter& p);
    void paintBottom(QPainter& p);

    bool m_showing = false;
    BusyGuard m_claimGuard;
    BusyGuard::Token m_claimWaiting;  // a successful claim waits for the next summary
    quint64 m_claimGeneration = 0;
    QTimer* m_claimLimit = nullptr;
    QRectF m_tipBox;
    QRectF m_descRect;
    double m_topH = 215;
    double m_btmH = 18;
};
