#include "products/AllProductBalanceView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/ExchangeMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/AllProductWinView.h"
#include "products/ProductBalanceCell.h"
#include "products/ProductSubHead.h"
#include "shell/WindowCenter.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseTableHeaderView.h"
#include "ui/LTTableView.h"
#include "ui/NSScrollView_LT.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QDebug>
#include <QPainter>
#include <QScrollBar>
#include <QSet>


namespace {

// A catalogue of this many products or fewer with parameters means the parameters are not loaded yet.
constexpr qsizetype kFewParameters = 9;

Decimal orZero(const Decimal& d) { return d.isNaN() ? Decimal() : d; }
} // namespace

AllProductBalanceView::AllProductBalanceView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("AllProductBalanceView"));
    setAutoFillBackground(true);
    subHead();
    m_tipCell = new ProductBalanceCell(QRectF(SVX, 72, width() - 2 * SVX, ProductBalanceCell::kHeaderH), this);
    m_tipCell->configHeaderData();
    m_tableView = new LTTableView(this);
    m_tableView->setObjectName(QStringLiteral("AllProductView_SC"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (auto* header = m_tableView->headerView()) header->hide();
    m_tableView->setHeaderView(nullptr);
    m_tableView->rowHeight = cellH;
    NSScrollView_LT::lt_customScrollerV(m_tableView);
    m_tableView->numberOfRows = [this] { return int(datas.size()); };
    m_tableView->heightOfRow = [](int) { return cellH; };
    m_tableView->viewForRow = [this](LTTableView*, int row) { return rowView(row); };
    connect(m_tableView->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int y) {
        qDebug().noquote() << QStringLiteral("curRect==(0, %1, %2, %3)").arg(y).arg(m_tableView->width()).arg(m_tableView->viewport()->height());
        getVisibleCells(y, m_tableView->viewport()->height());
    });

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { reloadWithLimitBalance(); });
    nc.addObserver(this, NFCK_ChangeProductMO, [this](const Notification&) { m_tableView->reloadData(); });
    configSubsFrame();
    changeLanguage();
    changeThemeColor();
}

AllProductBalanceView::~AllProductBalanceView() { m_onlykeys.cancel(); }

ProductSubHead* AllProductBalanceView::subHead()
{
    if (!m_subHead) {
        m_subHead = new ProductSubHead(QRectF(SVX, 42, width() - 2 * SVX, 30), this);
        m_subHead->setSelIdxBlock([this](qint64 idx) { selSubIdx(idx); });
        m_subHead->show();
    }
    return m_subHead;
}

void AllProductBalanceView::setCreditMode(bool credit, const QString& amount)
{
    const QString balance = credit ? amount : m_showBalance;
    const bool changed = credit != m_isCredit || (credit && balance != m_showBalance);
    m_isCredit = credit;
    if (credit) m_showBalance = balance;
    if (!changed) return;
    if (!credit) {
        // Back in balance mode: the credit amount is no limit any more.
        m_showBalance.clear();
        m_tipText.clear();
    }
    // The rows follow the new limit at once, not only after a tab change.
    configLimitLine();
    reqQuotitionList();
}

Decimal AllProductBalanceView::getFreeMargin() const
{
    if (m_isCredit) return orZero(Decimal::fromString(m_showBalance));
    const auto& account = LTPublicData::sharedData().accountInfo;
    return account ? orZero(Decimal::fromString(account->freeMargin)) : Decimal();
}

bool AllProductBalanceView::affordable(const QuotationMO& product, const Decimal& limit)
{
    const auto pmo = LTPublicData::sharedData().pmoCache.value(product.code);
    if (!pmo) return false;
    const auto cmp = limit.compare(pmo->minMargin());
    return cmp && *cmp >= 0;
}

void AllProductBalanceView::reloadWithLimitBalance()
{
    configLimitLine();
    if (!m_showBalance.isEmpty() && datas.isEmpty()) reqQuotitionList();
}

void AllProductBalanceView::configLimitLine()
{
    if (m_isCredit) {
        m_tipText = WQLanguage::localizedStr(QStringLiteral("LSK_7_39"), {QStringLiteral("$") + m_showBalance});
    } else if (const auto& account = LTPublicData::sharedData().accountInfo) {
        m_showBalance = account->freeMargin_ftm();
        m_tipText = WQLanguage::localizedStr(QStringLiteral("LSK_7_36"), {QStringLiteral("$") + m_showBalance});
    }
    update();
}

void AllProductBalanceView::reqQuotitionList() { load(false); }

void AllProductBalanceView::load(bool paramsAsked)
{
    if (needQQ) {
        needQQ = false;
        NSView_SaveImg::showLoadingView(this);
    }
    auto& hub = LTPublicData::sharedData();
    // One parameter request per load: a catalogue that is small by nature builds with what came.
    if (hub.pmoCache.size() <= kFewParameters && !paramsAsked) {
        // The reply already on its way builds with the limit of its arrival.
        if (m_paramsPending) return;
        m_paramsPending = true;
        const auto ticket = m_paramsGuard.next(this);
        hub.reqProductInfoWithCode(QStringLiteral(""), ticket.wrap([this](const LTResponse& r) {
            m_paramsPending = false;
            if (!r.success()) return NSView_SaveImg::hideLoadingView(this);
            load(true);
        }));
        return;
    }
    if (!hub.allExchangeList.isEmpty()) {
        configCodeList(hub.allExchangeList);
        NSView_SaveImg::hideLoadingView(this);
        return;
    }
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqQuotationList(ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        if (!r.success()) return;
        const QVariantList list = r.resArr();
        LTPublicData::sharedData().allExchangeList = list;
        configCodeList(list);
    }));
}

void AllProductBalanceView::configCodeList(const QVariantList& list)
{
    QList<std::shared_ptr<ExchangeMO>> groups;
    for (const auto& group : ExchangeMO::objsWithList_xsSort(list)) {
        if (!group) continue;
        if (group->isStock()) groups.append(group->subStockArr());
        else groups.append(group);
    }
    const Decimal limit = getFreeMargin();
    QList<std::shared_ptr<QuotationMO>> products;
    QList<std::shared_ptr<ExchangeMO>> candidates;
    QSet<QString> names;
    for (const auto& group : groups) {
        for (const auto& product : group->codeList) {
            if (!product || !affordable(*product, limit)) continue;
            products.append(product);
            if (!group->exchangeName.isEmpty() && !names.contains(group->exchangeName)) {
                names.insert(group->exchangeName);
                candidates.append(group);
            }
        }
    }
    QList<std::shared_ptr<ExchangeMO>> tabs;
    for (const qint64 code : kTabOrder) {
        for (const auto& group : candidates) {
            const bool match = code < 7 ? (!group->isStock() && group->type == code)
                                        : (group->isStock() && group->type + group->stockSubType == code);
            if (!match) continue;
            tabs.append(group);
            break;
        }
    }
    subTitles = {WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_47"))};
    for (const auto& group : tabs) subTitles.append(group->exchangeName);
    allProducts = products;
    sectionList = tabs;
    subHead()->configDatas(subTitles);
    reloadLastSelIdx();
    configSubsFrame();
}

void AllProductBalanceView::otherAction()
{
    clearDatas();
    needQQ = true;
    subHead()->show();
    reqQuotitionList();
}

void AllProductBalanceView::clearDatas()
{
    sectionList.clear();
    allProducts.clear();
    datas.clear();
    reloadLastSelIdx();
}

void AllProductBalanceView::selSubIdx(qint64 idx)
{
    subIdx = idx;
    reloadData(idx);
}

void AllProductBalanceView::reloadLastSelIdx() { subHead()->selIdx(subIdx); }

void AllProductBalanceView::reloadData(qint64 idx)
{
    QList<std::shared_ptr<QuotationMO>> list;
    if (idx < 0) list = allProducts;
    else if (idx < sectionList.size()) list = sectionList.at(idx)->codeList;
    datas = checkDatasWithList(list);
    if (datas.isEmpty()) showEmpty();
    else hideEmpty();
    m_tableView->reloadData();
    configTableFrame();
}

QList<std::shared_ptr<QuotationMO>> AllProductBalanceView::checkDatasWithList(const QList<std::shared_ptr<QuotationMO>>& list) const
{
    const Decimal limit = getFreeMargin();
    QList<std::shared_ptr<QuotationMO>> out;
    for (const auto& product : list)
        if (product && affordable(*product, limit)) out.append(product);
    return out;
}

void AllProductBalanceView::showEmpty()
{
    TrackManager::track(QStringLiteral("8_13_5"));
    if (!m_emptyView) {
        m_emptyView = new EmptyCell(QRectF(0, 0, width(), 486), this);
        m_emptyView->identifier = QStringLiteral("AllProductBalanceEmpty");
        m_emptyView->setAutoFillBackground(true);
        // The message line takes the height of its text, not the whole empty state's.
        m_emptyView->textLabel->minH = 20;
        NSView_SaveImg::setFrame(m_emptyView->textLabel, QRectF(0, 0, width(), 20));
    }
    m_emptyView->addEmptyBtnWithTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_44")), [] {
        AllProductWinView::shutWindow();
        WindowCenter::showRechargeWindow(QString());
    });
    m_emptyView->setIcon(theme().isDay() ? QStringLiteral("p_hold_empty") : QStringLiteral("p_hold_empty_b"));
    m_emptyView->setTextColor(theme().Light_Title());
    QPalette pal = m_emptyView->palette();
    pal.setColor(QPalette::Window, theme().White_MainBG());
    m_emptyView->setPalette(pal);
    m_emptyView->setMsg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_37")));
    m_emptyView->show();
    m_emptyView->raise();
    m_tableView->hide();
}

void AllProductBalanceView::hideEmpty()
{
    if (m_emptyView) m_emptyView->hide();
    m_tableView->show();
}

bool AllProductBalanceView::emptyShown() const { return m_emptyView && !m_emptyView->isHidden(); }

void AllProductBalanceView::getVisibleCells() { getVisibleCells(m_tableView->verticalScrollBar()->value(), m_tableView->viewport()->height()); }

void AllProductBalanceView::getVisibleCells(double y, double h)
{
    m_onlykeys.publish(this, datas, y, h, cellH, LTPublicData::sharedData().visibleOnlykeys_3, [this] { updateOnlykeys_after(); });
}

void AllProductBalanceView::updateOnlykeys_after()
{
    m_onlykeys.sent();
    OnlykeyManager::sendRTC_UpdateOnlykeys();
}

LTBaseTableRow* AllProductBalanceView::rowView(int row)
{
    auto* cell = qobject_cast<ProductBalanceCell*>(m_tableView->makeViewWithIdentifier(QStringLiteral("ProductBalanceCell")));
    if (!cell) cell = new ProductBalanceCell(QRectF(0, 0, width(), cellH));
    cell->setIsCredit(m_isCredit);
    cell->bindData(datas.value(row));
    return cell;
}

void AllProductBalanceView::configSubsFrame()
{
    auto* head = subHead();
    const double tipBottom = 9 + 30;
    NSView_SaveImg::setFrame(head, QRectF(24, tipBottom, std::max(0.0, width() - 48.0), head->vh));
    head->vw = std::max(0.0, width() - 48.0 - 12);
    NSView_SaveImg::setFrame(m_tipCell, QRectF(0, tipBottom + head->vh, width(), ProductBalanceCell::kHeaderH));
    configTableFrame();
}

void AllProductBalanceView::configTableFrame()
{
    const double top = NSView_SaveImg::frame(m_tipCell).bottom();
    NSView_SaveImg::setFrame(m_tableView, QRectF(0, top, width(), std::max(0.0, height() - top)));
    const bool scroller = (datas.size() + 1) * cellH > m_tableView->height();
    m_tableView->setVerticalScrollBarPolicy(scroller ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    getVisibleCells();
}

void AllProductBalanceView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configSubsFrame();
}

void AllProductBalanceView::changeLanguage()
{
    m_tipCell->configHeaderData();
    otherAction();
}

void AllProductBalanceView::changeThemeColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme().White_MainBG());
    setPalette(pal);
    m_tableView->viewport()->setPalette(pal);
    m_tableView->viewport()->setAutoFillBackground(true);
    subHead()->changeThemeColor();
    m_tipCell->configHeaderData();
    if (m_emptyView) {
        m_emptyView->setIcon(theme().isDay() ? QStringLiteral("p_hold_empty") : QStringLiteral("p_hold_empty_b"));
        m_emptyView->setTextColor(theme().Light_Title());
        m_emptyView->setPalette(pal);
    }
    NSScrollView_LT::lt_changeColor_Scroller(m_tableView, theme().White_MainBG());
    m_tableView->reloadData();
    update();
}

void AllProductBalanceView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(NSFont_LT::lt_autoFont(15));
    p.setPen(theme().Light_Title());
    p.drawText(QRectF(SVX, 9, width() - 2 * SVX, 30), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_tipText);
}
