#pragma once
#include "platform/ReplyGuard.h"
#include "platform/Scheduler.h"
#include "ui/LTBaseView.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class BaseWebView;
class ChooseStringView;
class CopyCoItem;
class CopyFeeView;
class CopyHoldView;
class CopyMo;
class CopySmaillStockView;
class LTBaseIV;
class LTBorderButtton;
class LTPushButton;
class LTResponse;
class QAbstractButton;
class QScrollArea;
class SearchResultView;
class WQLabel;
class WQSearchBar;

// The copy feed: published orders as a grid of cards under a banner page and a head bar with the
// master-trader search, the product, status and rate filters and the sort toggle. The shown orders
// refresh in place every 3 s; a bar tells when newer orders exist. Only the newest list request
// applies, and a refresh merges only into the list it was sent for.
class CopyView final : public LTBaseView {
    Q_OBJECT
public:
    explicit CopyView(const QRectF& frame, QWidget* parent = nullptr);
    ~CopyView() override;

    static constexpr double kItemW = 450;
    static constexpr double kItemH = 270;
    static constexpr double kSpace = 12;
    static constexpr double kThreeColumns = 3 * kItemW + 24;
    static constexpr double kBannerH = 132;
    static constexpr double kHeadH = 48;
    static constexpr double kUpdateH = 30;
    static constexpr double kFilterW = 165;
    static constexpr double kLeastFilterW = 120;  // a filter in a narrow feed

    Q_INVOKABLE void showView(bool show);
    void loadData();
    void configSubsFrame() override;
    void layoutSearchAndFilters();
    void changeLanguage() override;
    void changeThemeColor() override;
    // The user copied the order of `copied`: its card counts the copy.
    void copySuccess(const std::shared_ptr<CopyMo>& copied);
    void reqCopyList();

    // The refresh.
    void initTimer();
    void clearLoop();
    void reqUpdateCopyList();
    void configIds();
    // A list reply's records: page 1 replaces the list.
    void configResDatas(const QList<std::shared_ptr<CopyMo>>& records);
    void updateWithList(const QList<std::shared_ptr<CopyMo>>& fresh);
    void reqHasCopyNew();
    void setHasNew(bool hasNew);
    bool hasNew() const { return m_hasNew; }
    void newLoad();
    void reqCopyBanner();
    void configBaner(bool isCowUser);
    // The banner page for the flag, with the logged-in user's identity.
    void loadBannerPage(bool isCowUser);
    bool timerRunning() const { return m_timer.isActive(); }

    // The master-trader flag, per logged-in user in the defaults store.
    static QString cowUserKey();
    static QString cowTimeKey();
    static bool localIsCowUser();
    static void setIsCowUser(bool isCowUser);
    static void setCowTime(const QString& ms);
    static bool inCowTime();
    // The newest creation time of the orders in milliseconds, as text; empty for none.
    static QString orderLastTime(const QList<std::shared_ptr<CopyMo>>& list);

    // The grid.
    int columnForCoView() const;
    qsizetype rowForCoView() const;
    QScrollArea* scrollView() const { return m_scrollView; }
    QWidget* coView() const { return m_coView; }
    // The cards made so far, shown or kept for reuse, and the one bound at a list position.
    const QList<CopyCoItem*>& cards() const { return m_cards; }
    CopyCoItem* cardAt(qsizetype position) const;
    double leftRightMargin() const { return m_margin; }

    // The pop-ups, answering the cards' gestures; points are in the window's coordinates.
    void showFeePopWithMo(const std::shared_ptr<CopyMo>& mo, const QPointF& windowPoint);
    void hideFeePop();
    void showHoldListPopWithMo(const std::shared_ptr<CopyMo>& mo, const QPointF& windowPoint);
    void showStockPopWithMo(const std::shared_ptr<CopyMo>& mo, const QPointF& windowPoint);
    void hideAllPop();
    CopyFeeView* feePop() const { return m_feePop; }
    CopyHoldView* holdListPop() const { return m_holdListPop; }
    CopySmaillStockView* stockPop() const { return m_stockPop; }

    // The filters and the search.
    void pullDownBtnAction(LTBorderButtton* button);
    void chooseAction();
    void sortAction();
    void showSearchWithText(const QString& text);
    void chooseCowUser();
    void configCodeList();
    // The code the product filter sends; empty for all products.
    const QString& chosenCode() const { return m_symCode; }
    ChooseStringView* chooseView() const { return m_chooseView; }
    SearchResultView* searchResultView() const { return m_searchResultView; }

    const QList<std::shared_ptr<CopyMo>>& list() const { return m_list; }
    const QString& ids() const { return m_ids; }
    bool isReq() const { return m_isReq; }
    bool idsInFlight() const { return m_idsInFlight; }

    QWidget* bannerView = nullptr;
    BaseWebView* banner = nullptr;
    QWidget* headView = nullptr;
    QWidget* headLine = nullptr;
    WQSearchBar* searchBar = nullptr;
    LTBorderButtton* codeFilterView = nullptr;
    LTBorderButtton* statusFilterView = nullptr;
    LTBorderButtton* rateFilterView = nullptr;
    LTBorderButtton* curFilter = nullptr;
    WQLabel* orderByLab = nullptr;
    LTPushButton* sortBtn = nullptr;
    QWidget* updateView = nullptr;
    LTPushButton* updateBtn = nullptr;
    LTBaseIV* updateIcon = nullptr;
    QAbstractButton* hideChooseBG = nullptr;
    QAbstractButton* hidePopBG = nullptr;

    qint64 page = 1;
    qint64 sortType = 0;
    qint64 symIdx = 0;
    qint64 statusIdx = 0;
    qint64 rateIdx = 0;
    QStringList sysbomArr;
    QStringList namesArr;
    QStringList statusArr;
    QStringList rateTypeArr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initData();
    void createView();
    void createHead();
    void createCoView();
    LTBorderButtton* pullDownBtn(const QString& title);
    void configFilterBtn(LTBorderButtton* button);
    void rebuildTitles();
    void configTableFrame();
    void reloadCards();
    void bindVisibleCards();
    CopyCoItem* coItem();
    void listReplied(const LTResponse& response);
    void hideChoose();
    void createUpdateView();
    void configUpdateView();
    void configShadow_stockPop();
    void rebuildCodeLists();
    // The product filter names the chosen product (the first entry: all of them).
    void showChosenCode();
    QString cowUserId() const;
    QPointF feedOrigin() const;

    QList<std::shared_ptr<CopyMo>> m_list;
    QString m_ids;
    QString m_symCode;
    bool m_isReq = false;
    bool m_hasNew = false;
    bool m_idsInFlight = false;
    bool m_cardsStale = false;   // the list changed while the feed was hidden: bind when it shows
    quint64 m_listVersion = 0;
    double m_margin = 0;
    ReplyGuard m_listGuard;
    ReplyGuard m_bannerGuard;
    ReplyGuard m_codesGuard;
    RepeatingTimer m_timer;
    QScrollArea* m_scrollView = nullptr;
    QWidget* m_coView = nullptr;
    QList<CopyCoItem*> m_cards;
    QHash<qsizetype, CopyCoItem*> m_bound;
    ChooseStringView* m_chooseView = nullptr;
    SearchResultView* m_searchResultView = nullptr;
    CopyFeeView* m_feePop = nullptr;
    CopyHoldView* m_holdListPop = nullptr;
    CopySmaillStockView* m_stockPop = nullptr;
};
