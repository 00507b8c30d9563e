// Product lists, favourites, symbol records, trading parameters and close-only flags.
#include "model/LTPublicData.h"

#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "foundation/NSDate_LT.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QPointer>
#include <QSet>

#include <utility>

namespace {
// init() reads the stored symbol list under this same key, so the list saved after a successful
// reply is what the next start builds its records from; the two spellings must stay equal.
const QString kSymbolListKey = QStringLiteral("productCodeMOListKey");
// The in-flight flag of the trading-status request belongs to the process.
bool g_reqQuotationTradeStatus = false;

void callBack(const std::function<void(const LTResponse&)>& finish, const LTResponse& r)
{
    // Calling an empty std::function throws, so a caller that passes no completion is let through
    // here.
    if (finish) finish(r);
}
// A favourite change that has nothing to do still completes, so its caller's busy state ends.
void refused(const std::function<void(const LTResponse&)>& finish)
{
    if (finish) finish(LTResponse::responseRefused());
}

// The favourite list's upload under way, and the lists of the changes made while it runs, each
// with its caller's completion, sent in turn.
struct FavouriteUploads {
    // One change waiting to be sent: products is the whole favourite list as it stood after that
    // change, comma-joined without a trailing comma, not a difference.
    struct Change {
        QString products;
        std::function<void(const LTResponse&)> finish;
    };
    bool running = false;
    // The session generation in which the running upload was sent; a reply or a new change that
    // carries another generation does not belong to it.
    quint64 session = 0;
    QList<Change> waiting;

    // Changes of an ended session are not sent; their callers still hear back.
    void refuseWaiting()
    {
        // The exchange empties the queue before the first completion runs, so a completion that
        // queues another change cannot disturb the list being walked.
        for (const auto& c : std::exchange(waiting, {})) refused(c.finish);
    }
};
FavouriteUploads g_favouriteUploads;

// Sends one list; when its reply comes, the next change waiting is sent.
void uploadFavoriteList(const QString& products, std::function<void(const LTResponse&)> finish)
{
    FavouriteUploads& u = g_favouriteUploads;
    // The flag and the session are set before the request goes out, so the reply finds its own
    // upload recorded even if it arrives at once.
    u.running = true;
    u.session = LTUser::sessionGeneration();
    RequestCenter::reqUpdateFavoriteProducts(products, [session = u.session, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) qDebug("update favorite success");
        FavouriteUploads& u = g_favouriteUploads;
        // An upload of an earlier session ends without touching the uploads of this one.
        const bool ours = u.running && u.session == session;
        // Cleared before finish runs, so a favourite change made inside finish can start an upload
        // of its own; the check of u.running below then keeps this reply from sending a second one
        // beside it. A failed upload takes the same path and does not hold up the queue.
        if (ours) u.running = false;
        if (finish) finish(r);
        if (!ours || u.running || u.waiting.isEmpty()) return;
        // The session ended while the upload ran: sent in generation 4 and answered in generation
        // 5, the waiting lists belong to generation 4 and are refused instead of sent.
        if (session != LTUser::sessionGeneration()) return u.refuseWaiting();
        FavouriteUploads::Change next = u.waiting.takeFirst();
        uploadFavoriteList(next.products, std::move(next.finish));
    });
}

} // namespace

// ---------------------------------------------------------------- products

bool LTPublicData::productCanDealWithCode(const QString& code) const
{
    // A code without a product record counts as tradable; only a record whose tradeFlag is not 1
    // blocks it.
    const auto mo = productFromCode(code);
    return !mo || mo->tradeFlag == 1;
}

// Favourites come first in their own order, whatever their tradeFlag, followed by the tradable
// products that are not favourites. With favourites B, A and products A, B, C (flag 1), D (flag 0)
// the result is B, A, C.
QStringList LTPublicData::orderCodes() const
{
    QStringList codes = favoriteCodesToArray();
    for (const auto& p : products)
        if (p && p->tradeFlag == 1 && !isFavoriteWithCode(p->code)) codes.append(p->code);
    return codes;
}

// Steps to the next (addSub true) or previous code of orderCodes(), wrapping at both ends. In B,
// A, C, stepping on from C gives index 3, which becomes 0 and returns B; stepping back from B
// gives -1, which becomes 2 and returns C. An unknown code is treated as the first entry.
QString LTPublicData::orderCodes(const QString& code, bool addSub) const
{
    const QStringList codes = orderCodes();
    if (codes.isEmpty()) return QString();
    qsizetype idx = codes.indexOf(code);
    if (idx < 0) idx = 0;
    idx += addSub ? 1 : -1;
    if (idx < 0) idx = codes.size() - 1;
    if (idx >= codes.size()) idx = 0;
    return codes.at(idx);
}

// Takes the hours from the code's own record, whereas tradeTime1() takes them from the reply kept
// in tradeTimes.
QString LTPublicData::tradeTime(const QString& code) const
{
    const auto mo = codeMoWitCode(code);
    return mo ? mo->tradeTimeStr() : QStringLiteral("");
}

// ---------------------------------------------------------------- favourites

QStringList LTPublicData::favoriteCodesToArray() const
{
    // favoriteCodes ends in a comma, as in "A,B,", and the last character is cut before splitting.
    // Without the empty check, splitting an empty text would return one empty code instead of no
    // codes.
    if (favoriteCodes.isEmpty()) return {};
    return favoriteCodes.left(favoriteCodes.size() - 1).split(u',');
}

// Reorders only the text in favoriteCodes; favoriteProducts keeps its order and nothing is
// uploaded. updateFavoriteList() later rebuilds the text from favoriteProducts.
void LTPublicData::favorite_toTopCode(const QString& code)
{
    QStringList codes = favoriteCodesToArray();
    const qsizetype at = code.isEmpty() ? -1 : codes.indexOf(code);
    if (at < 0) return;
    codes.move(at, 0);
    // The trailing comma has to go back on, because favoriteCodesToArray() drops the last
    // character unconditionally.
    favoriteCodes = codes.join(u',') + u',';
}

// Compares whole entries, so "EUR" is not a favourite merely because "EURUSD" is. The favourite
// operations below use this test on the text, not a search of favoriteProducts, to decide whether
// there is anything to do.
bool LTPublicData::isFavoriteWithCode(const QString& code) const
{
    if (code.isEmpty() || favoriteCodes.isEmpty()) return false;
    for (QStringView entry : QStringView(favoriteCodes).tokenize(u',', Qt::SkipEmptyParts))
        if (entry == code) return true;
    return false;
}

// favoriteMos is derived from the list and rebuilt with it. Null products are skipped, so an index
// in one list need not match the other. favoriteCodes is left alone.
void LTPublicData::setFavoriteProducts(const QList<std::shared_ptr<QuotationMO>>& list)
{
    favoriteProducts = list;
    favoriteMos.clear();
    for (const auto& p : favoriteProducts) {
        if (!p) continue;
        auto mo = std::make_shared<ProductCodeMO>();
        mo->code = p->code;
        mo->webName = p->webName;
        mo->name = p->name;
        favoriteMos.append(mo);
    }
}

void LTPublicData::favoriteList_Add(const std::shared_ptr<QuotationMO>& mo, std::function<void(const LTResponse&)> finish)
{
    if (!mo || isFavoriteWithCode(mo->code)) return refused(finish);
    // The product list changes first, since updateFavoriteList() derives both the text and the
    // upload from it. The local change does not wait for the server's answer.
    favoriteProducts.prepend(mo);
    updateFavoriteList(std::move(finish));
}

void LTPublicData::favoriteList_Remove(const std::shared_ptr<QuotationMO>& mo, std::function<void(const LTResponse&)> finish)
{
    if (!mo || !isFavoriteWithCode(mo->code)) return refused(finish);
    // Matched by code because the caller may hold a different object for the same product. If only
    // the text had the code, the rebuild in updateFavoriteList() drops it from there.
    const auto it = std::find_if(favoriteProducts.begin(), favoriteProducts.end(),
                                 [&](const auto& p) { return p && p->code == mo->code; });
    if (it != favoriteProducts.end()) favoriteProducts.erase(it);
    updateFavoriteList(std::move(finish));
}

void LTPublicData::favoriteList_Top(const std::shared_ptr<QuotationMO>& mo, std::function<void(const LTResponse&)> finish)
{
    if (!mo || !isFavoriteWithCode(mo->code)) return refused(finish);
    const auto it = std::find_if(favoriteProducts.begin(), favoriteProducts.end(),
                                 [&](const auto& p) { return p && p->code == mo->code; });
    if (it != favoriteProducts.end()) {
        // The pointer is copied out before the erase, which invalidates the iterator.
        const auto found = *it;
        favoriteProducts.erase(it);
        favoriteProducts.prepend(found);
    }
    updateFavoriteList(std::move(finish));
}

// Derives favoriteCodes from favoriteProducts, then sends the list or queues it. Products A and B
// give the text "A,B," here and the upload "A,B"; null products are left out.
void LTPublicData::updateFavoriteList(std::function<void(const LTResponse&)> finish)
{
    QString codes;
    for (const auto& p : favoriteProducts)
        if (p) codes += p->code + u',';
    favoriteCodes = codes;
    // An empty list is sent too, so that removing the last favourite reaches the server.
    QString products = codes.isEmpty() ? QStringLiteral("") : codes.left(codes.size() - 1);
    // Each upload is the whole list, and two uploads in flight may reach the server in either
    // order, so an older list could win: one goes at a time, in the order of the changes.
    FavouriteUploads& u = g_favouriteUploads;
    // Only an upload of the current session makes a change wait; one left over from an earlier
    // session must not hold back the new user's changes.
    if (u.running && u.session == LTUser::sessionGeneration()) {
        u.waiting.append({std::move(products), std::move(finish)});
        return;
    }
    // Changes still queued here sat behind an upload that has ended or belongs to an earlier
    // session. They are answered before the new upload takes over the shared state, as its reply
    // would otherwise send them on.
    u.refuseWaiting();
    uploadFavoriteList(products, std::move(finish));
}


// ---------------------------------------------------------------- symbol records

void LTPublicData::reqProductSysbolList(std::function<void(const LTResponse&)> finish)
{
    // Only a successful reply replaces the stored list and the records; a failure keeps the
    // earlier ones. The completion runs last, so it already sees the new records.
    RequestCenter::reqProductSysbolList([this, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) {
            NSUserDefaults_LT::lt_setObj(r.resArr(), kSymbolListKey);
            configProductCodeMoList(r.resArr());
        }
        callBack(finish, r);
    });
}

void LTPublicData::configProductCodeMoList(const QVariantList& list)
{
    codeSysbols = ProductCodeMO::objsWithList(list);
    // Records are added or replaced but not removed, so a code absent from the new list keeps its
    // earlier record in the cache.
    for (const auto& mo : codeSysbols)
        if (mo && !mo->code.isEmpty()) codeSysbolCache.insert(mo->code, mo);
    // An empty list, such as init() passes when nothing is stored, leaves codeSortSysbols as it
    // was.
    if (codeSysbols.isEmpty()) return;
    codeSortSysbols = codeSysbols;
    const QStringList favs = favoriteCodes.split(u',');
    // Walking the favourites backwards while prepending keeps their order: for favourites B, A and
    // symbols A, B, C, first A and then B goes to the front, giving B, A, C. The trailing comma
    // yields an empty part, which is skipped.
    for (auto f = favs.crbegin(); f != favs.crend(); ++f) {
        if (f->isEmpty()) continue;
        const auto it = std::find_if(codeSortSysbols.begin(), codeSortSysbols.end(),
                                     [&](const auto& mo) { return mo && mo->code == *f; });
        if (it == codeSortSysbols.end()) continue;
        const auto found = *it;
        codeSortSysbols.erase(it);
        codeSortSysbols.prepend(found);
    }
}

// ---------------------------------------------------------------- trading parameters

void LTPublicData::reqProductInfoWithCode(const QString& code, std::function<void(const LTResponse&)> finish)
{
    // An empty code asks for the full list and stores each usable record; a given code stores only
    // the first record, under the code that record itself carries.
    const bool all = code.isEmpty();
    RequestCenter::reqProductListWithCode(code, [this, all, finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) {
            const auto list = ProductInfoMO::objsWithList(r.resArr());
            if (all) {
                for (const auto& mo : list)
                    if (mo && !mo->code.isEmpty()) pmoCache.insert(mo->code, mo);
            } else if (!list.isEmpty() && list.first() && !list.first()->code.isEmpty()) {
                pmoCache.insert(list.first()->code, list.first());
            }
        }
        // Runs on failure too; reloadCachePmo() relies on this to go on to its next code.
        callBack(finish, r);
    });
}

// Stores only the first usable record, but hands the whole reply to the observers. A failed
// request posts nothing.
void LTPublicData::reqLevelChangeProductInfo(const QString& code)
{
    RequestCenter::reqProductListWithCode(code, [this](const LTResponse& r) {
        if (!r.success()) return;
        const auto list = ProductInfoMO::objsWithList(r.resArr());
        for (const auto& mo : list) {
            if (mo && !mo->code.isEmpty()) {
                pmoCache.insert(mo->code, mo);
                break;
            }
        }
        NotificationCenter::defaultCenter().post(NFCK_UserLevelChangeReloadUI, QVariant::fromValue(list));
    });
}

// Takes a copy of the cached codes, so the inserts made by the replies do not alter the queue
// being worked through. After a logout the cache is empty and nothing is reloaded.
void LTPublicData::configWaitReloadPmos()
{
    waitReloadPmos.clear();
    if (!pmoCache.isEmpty()) waitReloadPmos = pmoCache.keys();
}

// Requests one code at a time: each completion, successful or not, calls this again until the
// queue is empty.
void LTPublicData::reloadCachePmo()
{
    if (waitReloadPmos.isEmpty()) return;
    const QString code = waitReloadPmos.takeFirst();
    // An empty code would turn the request into one for the full list.
    if (code.isEmpty()) return;
    reqProductInfoWithCode(code, [this](const LTResponse&) { reloadCachePmo(); });
}

// ---------------------------------------------------------------- close-only flags and trading hours

void LTPublicData::polling_closeOnly() { reqQuotationTradeStatus(); }

void LTPublicData::reqQuotationTradeStatus()
{
    // Calls made while a request is under way are dropped, so a poll faster than the server does
    // not pile up requests.
    if (g_reqQuotationTradeStatus) return;
    g_reqQuotationTradeStatus = true;
    RequestCenter::reqQuotationTradeStatus([this](const LTResponse& r) {
        // Cleared on failure as well, or polling would stop for good, and before the flags are
        // applied, so an observer of the change may ask again.
        g_reqQuotationTradeStatus = false;
        if (r.success()) configTradeStatus(r.resArr());
    });
}

// Codes missing from the list keep their present flag. Observers are told once, after all entries
// are applied.
void LTPublicData::configTradeStatus(const QVariantList& list)
{
    for (const QVariant& v : list) {
        const QVariantMap entry = v.toMap();
        const QString code = NSDictionary_SafeObject::stringFoKey(entry, QStringLiteral("code"));
        if (code.isEmpty()) continue;
        setCloseOnly(NSDictionary_SafeObject::boolFoKey(entry, QStringLiteral("tradeLimitStatus")), code);
    }
    NotificationCenter::defaultCenter().post(NFCK_Ref_CloseOnly);
}

void LTPublicData::reqProductTradetime()
{
    RequestCenter::reqProductTradetime([this](const LTResponse& r) {
        if (r.success()) tradeTimes = r.resArr();
    });
}

QString LTPublicData::tradeTime1(const QString& code) const
{
    // Times are seconds since 1970, or milliseconds when above 1e10.
    auto seconds = [](const QVariant& v) {
        const double t = v.toDouble();
        // 1700000000 is below 1e10 and is kept; 1700000000000 is above it and is divided down to
        // the same 1700000000.
        return t > 1e10 ? t / 1000 : t;
    };
    for (const QVariant& item : tradeTimes) {
        const QVariantMap d = item.toMap();
        // An empty code matches nothing, even an entry that lacks a code; otherwise the first
        // matching entry wins.
        if (code.isEmpty() || d.value(QStringLiteral("code")).toString() != code) continue;
        const QString pattern = QStringLiteral("HH:mm");
        return NSDate_LT::timeInterval(seconds(d.value(QStringLiteral("startTime"))), pattern) + u'~' +
               NSDate_LT::timeInterval(seconds(d.value(QStringLiteral("endTime"))), pattern);
    }
    return QStringLiteral("");
}

// ---------------------------------------------------------------- multi-chart selection

namespace {
// Fills the charts by priority: the given product, then favourites, then the other products.
// take() enforces the rules for each candidate: not null, tradable, no code twice, and no more
// than kMultipleChartCount in all. Since it rejects null, first may be null.
QList<std::shared_ptr<QuotationMO>> pickMultiple(const std::shared_ptr<QuotationMO>& first,
                                                 const QList<std::shared_ptr<QuotationMO>>& favourites,
                                                 const QList<std::shared_ptr<QuotationMO>>& products)
{
    QList<std::shared_ptr<QuotationMO>> picked;
    QSet<QString> codes;
    auto take = [&](const std::shared_ptr<QuotationMO>& mo) {
        if (picked.size() >= LTPublicData::kMultipleChartCount || !mo || !mo->canDeal() || codes.contains(mo->code)) return;
        codes.insert(mo->code);
        picked.append(mo);
    };
    take(first);
    for (const auto& mo : favourites) take(mo);
    for (const auto& mo : products) take(mo);
    return picked;
}
} // namespace

QList<std::shared_ptr<QuotationMO>> LTPublicData::multipleProducts() const
{
    return pickMultiple(selProductMO, favoriteProducts, products);
}

QList<std::shared_ptr<QuotationMO>> LTPublicData::multipleProducts1() const
{
    return pickMultiple(nullptr, favoriteProducts, products);
}

// The text and the list hold the same keys in the same order and must change together; the text
// ends each key with a comma.
void LTPublicData::configOnlykeys_mu(const QList<std::shared_ptr<QuotationMO>>& list)
{
    onlykeys_mu.clear();
    onlykeys_mu_list.clear();
    for (const auto& mo : list) {
        if (!mo) continue;
        const QString key = mo->onlyKey();
        onlykeys_mu += key + u',';
        onlykeys_mu_list.append(key);
    }
    if (!onlykeys_mu_list.isEmpty()) OnlykeyManager::insertRTC(onlykeys_mu_list);
}

// The keys are a snapshot of the products picked at this call, led by the selected product.
// Switching off clears both forms of the keys.
void LTPublicData::setSelMultipleChart(bool selected)
{
    selMultipleChart = selected;
    if (selected) return configOnlykeys_mu(multipleProducts());
    onlykeys_mu.clear();
    onlykeys_mu_list.clear();
}

// Sets the same flag and keys as setSelMultipleChart(), but without putting the selected product
// first, so the later of the two calls decides.
void LTPublicData::setSelMultipleChart1(bool selected)
{
    selMultipleChart = selected;
    if (selected) return configOnlykeys_mu(multipleProducts1());
    onlykeys_mu.clear();
    onlykeys_mu_list.clear();
}
