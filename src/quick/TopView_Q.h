#pragma once
#include "platform/Scheduler.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class LTBaseScView;
class QPainter;
class QWidget;
class SwithAccountMenu;
class TolTipButton;

// The quick tab's top bar: which account the tab trades on (real or demo), that account's money
// figures, and the list to switch between the offered accounts. The kind chosen is kept per user and
// published through the hub (accountMenuType) and NFCK_ChangeAccountMenuType_Q. While the tab shows
// and a user is logged in, the demo account is refreshed every 3 seconds, one request at a time.
class TopView_Q final : public LTBaseView {
    Q_OBJECT
public:
    explicit TopView_Q(const QRectF& frame, QWidget* parent = nullptr);
    ~TopView_Q() override;

    static constexpr double kHeight = 36;
    static constexpr int kRefreshMs = 3000;

    void setShowing(bool showing);
    bool showing() const { return m_showing; }
    void setSelMenuIdx(qint64 kind);
    qint64 selMenuIdx() const { return m_selMenuIdx; }
    void changeMenu_toDemo() { setSelMenuIdx(1); }
    // A row picked in the account list, by position in the offered kinds.
    void configMenuIdx(int row);
    void loginConfigSelIdx();
    void defaultSelectConfig();
    void configMenu_Titles();
    void showMenu();
    // The account menu, made on first use over the main window's content.
    SwithAccountMenu* accountMenu();
    bool hasAccountMenu() const { return !m_accountMenu.isNull(); }
    // The menu's row dictionaries, in the order of typesArr.
    const QVariantList& accountMenuDatas() const { return m_accountMenuDatas; }
    void reqOptionSimulation();
    void nfc_ReloadAccount();
    // Called after a demo refresh that changed the demo balance or stake margin.
    std::function<void()> demoFiguresChangedBlock;

    // The offered kinds (0 real, 1 demo), in menu order, and their captions.
    const QList<qint64>& typesArr() const { return m_typesArr; }
    const QStringList& menuTitles() const { return m_menuTitles; }
    QString accountTitle() const { return m_accountTitle; }
    QString balanceText() const { return m_balance.text; }
    QString creditText() const { return m_credit.text; }
    QString investText() const { return m_invest.text; }
    QString summaryText() const { return m_summary.text; }
    bool creditShown() const { return m_creditShown; }
    // Where each part of the bar is now, in the bar's coordinates.
    QRectF balanceRect() const { return m_balance.rect; }
    QRectF creditRect() const { return m_creditShown ? m_credit.rect : QRectF(); }
    QRectF investRect() const { return m_invest.rect; }
    QRectF vlineRect() const { return m_vline; }
    QColor investCaptionColor() const { return m_invest.caption; }
    LTBaseScView* scView() const { return m_scView; }
    TolTipButton* descBtn() const { return m_descBtn; }
    TolTipButton* safeBtn() const { return m_safeBtn; }
    void showDesc();
    void showSafeRuleWin();
    bool timerRunning() const { return m_timer.isActive(); }
    bool isReq() const { return m_isReq; }
    QRectF accountBtnRect() const;

    static QString userKey();
    static QString defKey();

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void beginTimer();
    void clearTimer();
    // One label of the bar: a caption and a value joined by two blanks, each in its own colour.
    struct Part {
        QString text, captionText;
        QRectF rect;
        QColor caption, value;
        bool boldValue = false;
    };
    void configText_balanceBtn();
    void configText_investBtn();
    void configText_scBtn();
    void configFrame_scView();
    void configBtnsImg();
    void setPart(Part& part, const QString& caption, const QString& value, double x, double pad);
    void paintPart(QPainter& p, const Part& part, int align) const;

    bool m_showing = false;
    bool m_isReq = false;
    qint64 m_selMenuIdx = 0;
    QList<qint64> m_typesArr;
    QStringList m_menuTitles;
    QVariantList m_accountMenuDatas;
    QPointer<SwithAccountMenu> m_accountMenu;
    QString m_accountTitle;
    Part m_balance, m_credit, m_invest, m_summary;
    bool m_creditShown = false;
    QRectF m_vline;
    TolTipButton* m_safeBtn = nullptr;
    TolTipButton* m_descBtn = nullptr;
    LTBaseScView* m_scView = nullptr;
    QWidget* m_docView = nullptr;
    RepeatingTimer m_timer;
};
