#include "products/AllProductView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/ExchangeMO.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"
#include "products/ProductCell.h"
#include "products/ProductSubHead.h"
#include "ui/LTTableView.h"

#include <QScrollBar>


AllProductView::AllProductView(QWidget* parent)
    : ProductListBase(102, 2, false, QStringLiteral("AllProductView_SC"), parent)
{
    setObjectName(QStringLiteral("AllProductView"));
    auto* table = tableView();
    table->numberOfRows = [this] { return datas.isEmpty() ? 1 : int(datas.size()); };
    table->heightOfRow = [this](int) { return datas.isEmpty() ? kEmptyH : cellH; };
    table->viewForRow = [this](LTTableView*, int row) { return rowView(row); };

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { nfc_login(); });
    nc.addObserver(this, NFCK_ChangeProductMO, [this](const Notification&) { lt_reloadView(); });
    // The exchange filter was the last user's choice: the next user starts on every exchange.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        subIdx = -1;
        reloadLastSelIdx();
        // The list starts at its top for the next user, as it opens.
        tableView()->verticalScrollBar()->setValue(0);
    });
    // A login's first product becomes the selection in the chart box's observer, which may run after
    // this one: the rows look at the selection once the announcement is through.
    nc.addObserver(this, NFCK_FirstLoadingProducts, [this](const Notification&) {
        MainQueue::async(this, [this] { lt_reloadView(); });
    });
    for (const QString& name : {NFCK_AddFavorite, NFCK_RemoveFavorite, NFCK_UpdateFavorite})
        nc.addObserver(this, name, [this](const Notification&) { lt_reloadView(); });
    nc.addObserver(this, NFCK_ReqQuotitionListOnlySave, [this](const Notification&) { reqQuotitionListOnlySave(); });
    nc.addObserver(this, NFCK_PushMarketWithSelectType, [this](const Notification& n) { nfc_changeProductSelectType(n.object); });

    changeLanguage();
    reqQuotitionListOnlySave();
    changeThemeColor();
}

ProductSubHead* AllProductView::subHead()
{
    if (!m_subHead) {
        m_subHead = new ProductSubHead(QRectF(0, 0, SVW, 30), this);
        m_subHead->setSelIdxBlock([this](qint64 idx) { selSubIdx(idx); });
        m_subHead->show();
    }
    return m_subHead;
}

LTBaseTableRow* AllProductView::rowView(int row)
{
    if (datas.isEmpty()) return emptyRow(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")), QString());
    return productRow(datas.value(row), QStringLiteral("ProductCell"), false, true);
}

void AllProductView::setShowing(bool showing)
{
    m_showing = showing;
    if (showing) {
        needQQ = false;
        reqQuotitionList();
    }
    lt_reloadView();
}

void AllProductView::configSubsFrame()
{
    auto* head = subHead();
    NSView_SaveImg::setFrame(head, QRectF(6, 0, 266, head->vh));
    const double top = head->vh;
    NSView_SaveImg::setFrame(tableView(), QRectF(0, top, SVW, std::max(0.0, height() - top)));
    configScroller((datas.size() + 1) * cellH);
    getVisibleCells();
    lt_reloadView();
}

void AllProductView::changeLanguage()
{
    ProductListBase::changeLanguage();
    // The filter for every exchange is ours to word; the exchanges' names come with the new list.
    if (!subTitles.isEmpty()) {
        subTitles.first() = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_46"));
        subHead()->configDatas(subTitles);
    }
    fistCache = true;
    LTPublicData::sharedData().allExchangeList.clear();
    otherAction();
}

void AllProductView::changeThemeColor()
{
    ProductListBase::changeThemeColor();
    subHead()->changeThemeColor();
}

void AllProductView::reqQuotitionList(bool onlySave)
{
    auto& hub = LTPublicData::sharedData();
    if (!hub.allExchangeList.isEmpty()) return configCodeList(hub.allExchangeList, onlySave);
    if (needQQ) {
        needQQ = false;
        NSView_SaveImg::showLoadingView(this);
    }
    const auto ticket = (onlySave ? m_saveGuard : m_listGuard).next(this);
    RequestCenter::reqQuotationList(ticket.wrap([this, onlySave](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        if (!r.success()) return;
        const QVariantList list = r.resArr();
        LTPublicData::sharedData().allExchangeList = list;
        configCodeList(list, onlySave);
    }));
}

void AllProductView::configCodeList(const QVariantList& list, bool onlySave)
{
    auto& hub = LTPublicData::sharedData();
    const auto groups = ExchangeMO::objsWithList_xsSort(list);
    if (!onlySave) {
        sectionList = groups;
        allProducts.clear();
        subTitles = {WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_46"))};
        subTypes.clear();
        for (const auto& group : groups) subTitles.append(group->exchangeName);
        for (const auto& group : groups) {
            pub_saveStockOnlykeys(*group);
            allProducts.append(group->codeList);
            subTypes.append(group->type);
            if (!fistCache) continue;
            for (const auto& product : group->codeList) {
                hub.typeNameCache.insert(product->code, group->exchangeName);
                hub.quoCache.insert(product->code, product);
            }
        }
        pub_saveProducts(allProducts);
        subHead()->configDatas(subTitles);
        configSubsFrame();
        reloadLastSelIdx();
        return;
    }
    bool needFirst = !hub.selProductMO;
    QList<std::shared_ptr<QuotationMO>> products;
    for (const auto& group : groups) {
        pub_saveStockOnlykeys(*group);
        products.append(group->codeList);
        if (!fistCache) continue;
        for (const auto& product : group->codeList) {
            if (needFirst && product->canDeal()) {
                hub.selProductMO = product;
                // The record itself: the hub stores the catalogue only after this pass, so its code
                // could not be looked up yet.
                NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, QVariant::fromValue(product));
                needFirst = false;
            }
            hub.typeNameCache.insert(product->code, group->exchangeName);
            hub.quoCache.insert(product->code, product);
        }
    }
    fistCache = false;
    pub_saveProducts(products);
}

void AllProductView::pub_saveProducts(const QList<std::shared_ptr<QuotationMO>>& list)
{
    LTPublicData::sharedData().setProducts(list);
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_OrderMenu_ConfigCodes);
    nc.post(NFCK_UpdateFullName);
}

void AllProductView::pub_saveStockOnlykeys(const ExchangeMO& group)
{
    if (!group.isStock()) return;
    QString keys;
    for (const auto& product : group.codeList) keys += product->onlyKey() + u',';
    LTPublicData::sharedData().stockOnlykeys = keys;
    NotificationCenter::defaultCenter().post(QStringLiteral("UDK_StockOnlykeys_Saved"));
}

void AllProductView::otherAction()
{
    clearDatas();
    needQQ = true;
    subHead()->show();
    reqQuotitionList();
}

void AllProductView::clearDatas()
{
    sectionList.clear();
    allProducts.clear();
    datas.clear();
    reloadLastSelIdx();
}

void AllProductView::selSubIdx(qint64 idx)
{
    subIdx = idx;
    reloadData(idx);
}

void AllProductView::reloadLastSelIdx() { subHead()->selIdx(subIdx); }

void AllProductView::reloadData(qint64 idx)
{
    datas.clear();
    if (idx < 0) datas = allProducts;
    else if (idx < sectionList.size()) datas = sectionList.at(idx)->codeList;
    lt_reloadView();
    configScroller((datas.size() + 1) * cellH);
    getVisibleCells();
}

void AllProductView::scrollBoundsDidChange(double y, double h)
{
    ProductListBase::scrollBoundsDidChange(y, h);
    getVisibleCells(y, h);
}

void AllProductView::getVisibleCells() { getVisibleCells(0, height()); }

void AllProductView::getVisibleCells(double y, double h)
{
    m_onlykeys.publish(this, datas, y, h, cellH, LTPublicData::sharedData().visibleOnlykeys, [this] { updateOnlykeys_after(); });
}

void AllProductView::updateOnlykeys_after()
{
    m_onlykeys.sent();
    OnlykeyManager::sendRTC_UpdateOnlykeys();
}

bool AllProductView::subscriptionPending() const { return m_onlykeys.pending(); }

void AllProductView::nfc_login()
{
    fistCache = true;
    reqQuotitionListOnlySave();
}

void AllProductView::nfc_changeProductSelectType(const QVariant& object)
{
    const QString text = object.typeId() == QMetaType::QString ? object.toString() : QString();
    if (text.isEmpty()) return;
    qint64 type = text.toLongLong();
    if (type == 2) type = 1;
    else if (type == 3) type = 4;
    else if (type == 4) type = 3;
    qint64 index = sectionList.size();
    for (qsizetype i = 0; i < sectionList.size(); ++i)
        if (sectionList.at(i)->type == type) {
            index = i;
            break;
        }
    subHead()->selIdx(index);
}
