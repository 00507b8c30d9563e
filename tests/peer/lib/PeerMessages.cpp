/*
 * Serves a user's message lists and keeps count of what that user has read. A list is put together
 * on request from messages set from outside, the trades callback, fired price alerts and generated
 * samples, and its text is translated at that moment. Read marks are sets of message ids per user
 * and kind, so ids must stay the same from one call to the next. Unread counts compare the current
 * list with those sets. Fired alerts can be saved and restored along with their id counter.
 */
#include "PeerMessages.h"

#include "PeerTexts.h"

#include <QDateTime>

#include <algorithm>

// The newest time is fixed once, so generated messages keep their times for the life of the
// object. Links are made by appending "index.html" directly, so both site texts must end with a
// slash.
PeerMessages::PeerMessages(const QString& staticSite, const QString& untrustedSite)
    : m_site(staticSite), m_untrusted(untrustedSite), m_newestSeconds(QDateTime::currentSecsSinceEpoch())
{
}

QSet<QString>& PeerMessages::readOf(const QString& uuid, const QString& kind)
{
    auto& kinds = m_read[uuid];
    auto it = kinds.find(kind);
    // An existing set is returned untouched. Messages that turn up after the first count are
    // therefore missing from it and count as unread.
    if (it != kinds.end()) return *it;
    // What the user finds when first counted: all read but the newest market and two newest trade messages.
    const int unreadAtFirst = kind == u"quo" ? 1 : kind == u"trade" ? 2 : 0;
    QSet<QString> read;
    const QJsonArray all = list(kind, QString(), uuid);
    // This relies on the lists being newest first: the leading entries stay unread and the ids of
    // the rest are stored. With 25 market messages the first is unread and 24 are read. No
    // language is passed, as only ids matter here.
    for (qsizetype i = unreadAtFirst; i < all.size(); ++i) read.insert(all.at(i).toObject().value(u"id").toString());
    return *kinds.insert(kind, read);
}

QJsonObject PeerMessages::unread(const QString& uuid)
{
    // A record stored for this user is returned as it is, and nothing is counted.
    if (auto it = m_unread.constFind(uuid); it != m_unread.cend()) return *it;
    static const QHash<QString, QString> kField{{QStringLiteral("quo"), QStringLiteral("quotationCount")},
                                                {QStringLiteral("trade"), QStringLiteral("tradeCount")},
                                                {QStringLiteral("gg"), QStringLiteral("ggCount")},
                                                {QStringLiteral("mail"), QStringLiteral("emailCount")},
                                                {QStringLiteral("sysnews"), QStringLiteral("systemCount")}};
    QJsonObject out;
    int total = 0;
    for (const QString& kind : kKinds) {
        const QSet<QString>& read = readOf(uuid, kind);
        int n = 0;
        // Counting walks the messages that exist now, so ids left in the read set for messages no
        // longer listed do not matter. With generated messages alone and the default of 25, a new
        // user has "1" for market and "2" for trade.
        for (const QJsonValue& m : list(kind, QString(), uuid))
            if (!read.contains(m.toObject().value(u"id").toString())) ++n;
        total += n;
        out.insert(kField.value(kind), QString::number(n));
    }
    out.insert(QStringLiteral("totalCount"), QString::number(total));
    return out;
}

void PeerMessages::markRead(const QString& uuid, const QString& kind, const QJsonArray& sent)
{
    // Fetching the set first also seeds it for a user never counted before, so the older messages
    // are marked as well as those sent. Repeated ids change nothing in a set.
    QSet<QString>& read = readOf(uuid, kind);
    for (const QJsonValue& m : sent) read.insert(m.toObject().value(u"id").toString());
}

QJsonArray PeerMessages::list(const QString& kind, const QString& language, const QString& uuid) const
{
    if (kind == u"sysnews" && !sysnews.isEmpty()) return sysnews;
    // The callback supplies the trade messages unless a count was set for that kind; an explicit
    // count, even zero, brings back the generated ones.
    if (kind == u"trade" && trades && !counts.contains(kind)) return trades(uuid, language);
    QJsonArray out;
    if (kind == u"quo") {
        const auto& fired = m_alertsFired.value(uuid);
        // Alerts are stored in the order they fired, so walking backwards puts the newest first,
        // ahead of the generated messages.
        for (auto it = fired.crbegin(); it != fired.crend(); ++it)
            out.append(QJsonObject{{QStringLiteral("id"), it->id},
                                   {QStringLiteral("createTime"), double(it->seconds)},
                                   {QStringLiteral("userId"), uuid},
                                   {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                                   {QStringLiteral("content"), alertFiredText(it->code, it->sellSide, it->price, language)}});
    }
    // Without a set count 25 messages are made, and a negative count is treated as none. Fired
    // alerts come on top of this number.
    for (const QJsonValue& m : generated(kind, std::max(0, counts.value(kind, 25)), language)) out.append(m);
    return out;
}

void PeerMessages::addAlertFired(const QString& uuid, const QString& code, bool sellSide, const QString& price)
{
    // One counter serves all users, so an alert id is never given twice while it runs. Only the
    // facts are stored; the sentence is built when the list is read, in the language asked for
    // then.
    m_alertsFired[uuid].append({QStringLiteral("alert-%1").arg(m_nextAlertMessage++), QDateTime::currentSecsSinceEpoch(), code, sellSide, price});
}

QJsonValue PeerMessages::keptAlertsFired() const
{
    QJsonArray out;
    QStringList users = m_alertsFired.keys();
    // The users are sorted so that the same alerts are saved in the same order each time. Within a
    // user the firing order is kept, which the lists depend on.
    std::sort(users.begin(), users.end());
    for (const QString& uuid : std::as_const(users))
        for (const AlertFired& f : m_alertsFired.value(uuid))
            out.append(QJsonObject{{QStringLiteral("uuid"), uuid}, {QStringLiteral("id"), f.id}, {QStringLiteral("seconds"), double(f.seconds)},
                                   {QStringLiteral("code"), f.code}, {QStringLiteral("sellSide"), f.sellSide}, {QStringLiteral("price"), f.price}});
    return QJsonObject{{QStringLiteral("fired"), out}, {QStringLiteral("next"), double(m_nextAlertMessage)}};
}

void PeerMessages::restoreAlertsFired(const QJsonValue& kept)
{
    // Entries are added to those already held without clearing them, so restoring the same record
    // twice would list its alerts twice.
    for (const QJsonValue& v : kept.toObject().value(u"fired").toArray()) {
        const QJsonObject f = v.toObject();
        const QString uuid = f.value(u"uuid").toString(), id = f.value(u"id").toString(), code = f.value(u"code").toString();
        // An entry without a user, id, code or numeric time is skipped and the rest still load. A
        // missing side is not refused: it reads as false, the buy side.
        if (uuid.isEmpty() || id.isEmpty() || code.isEmpty() || !f.value(u"seconds").isDouble()) continue;
        m_alertsFired[uuid].append({id, qint64(f.value(u"seconds").toDouble()), code, f.value(u"sellSide").toBool(), f.value(u"price").toString()});
    }
    // The counter never moves back, so new ids cannot repeat restored ones: with 3 here and 7
    // kept, the next alert is "alert-7". A missing value reads as 0 and changes nothing.
    m_nextAlertMessage = std::max(m_nextAlertMessage, qint64(kept.toObject().value(u"next").toDouble()));
}

QString PeerMessages::alertFiredText(const QString& code, bool sellSide, const QString& price, const QString& language)
{
    const QString english = sellSide ? QStringLiteral("Price alert: the %1 sell price reached %2.")
                                     : QStringLiteral("Price alert: the %1 buy price reached %2.");
    // The placeholders are filled after translation, so a language may put them in another order.
    // Both are replaced in one call, so a "%1" inside a value would not be expanded again.
    return PeerTexts::translated(english, language).arg(code, price);
}

QJsonArray PeerMessages::generated(const QString& kind, int count, const QString& language) const
{
    QJsonArray all;
    for (int i = 0; i < count; ++i) {
        // The id depends only on the kind and the position, so "quo-1" names the same message in
        // every language and call, and read marks keep matching.
        const QString id = QStringLiteral("%1-%2").arg(kind).arg(i + 1);
        // Times alternate between seconds and milliseconds, as the server sends both.
        const qint64 seconds = m_newestSeconds - qint64(i) * 3600;
        // The type differs along with the unit: position 0 carries a number of seconds, position 1
        // a text of milliseconds one hour earlier.
        const QJsonValue time = i % 2 ? QJsonValue(QString::number(seconds * 1000)) : QJsonValue(double(seconds));
        QJsonObject m{{QStringLiteral("id"), id}, {QStringLiteral("createTime"), time}, {QStringLiteral("userId"), QStringLiteral("70000001")}};
        if (kind == u"quo") {
            m.insert(QStringLiteral("content"), i == 0 ? PeerTexts::translated(QStringLiteral("EURUSD rose above 1.0900."), language)
                                                       : PeerTexts::translated(QStringLiteral("Market message %1: XAUUSD moved 1.2%."), language).arg(i + 1));
            m.insert(QStringLiteral("excode"), QStringLiteral("QORVEX"));
        } else if (kind == u"trade") {
            // Amounts in dollars with two decimals; a gain closed at its take profit, a loss at its stop loss.
            static const char* const kPL[] = {"-3.20", "8.40", "12.50", "-0.50"};
            // Code, name and closing price all turn on the same remainder of three, so they must
            // change together to describe one product. The profit cycles by four, so the pairings
            // repeat after twelve messages.
            const QString code = i % 3 ? QStringLiteral("XAUUSD") : QStringLiteral("EURUSD");
            const QLatin1String pl(kPL[i % 4]);
            m.insert(QStringLiteral("productCode"), code);
            m.insert(QStringLiteral("productName"), i % 3 ? QStringLiteral("Gold / US Dollar") : QStringLiteral("Euro / US Dollar"));
            m.insert(QStringLiteral("profitLoss"), pl);
            m.insert(QStringLiteral("orderId"), QString::number(880000 + i));
            // The sign of the profit text picks the sentence: position 0 has "-3.20" and reads as
            // closed at the stop loss, position 1 has "8.40" and reads as closed at the take
            // profit.
            const auto closedAt = pl.startsWith(u'-') ? PeerTexts::Text::ClosedAtStopLoss : PeerTexts::Text::ClosedAtTakeProfit;
            const QString price = i % 3 ? QStringLiteral("2365.85") : QStringLiteral("1.08095");
            m.insert(QStringLiteral("content"), PeerTexts::text(closedAt, language).arg(code, QString::number(880000 + i), price));
        } else if (kind == u"gg") {
            m.insert(QStringLiteral("title"), i == 0 ? PeerTexts::translated(QStringLiteral("Trading hours change over the holidays for metals, energy and indices"), language)
                                                     : PeerTexts::translated(QStringLiteral("Notice %1"), language).arg(i + 1));
            // Every third notice lives on an outside host.
            m.insert(QStringLiteral("link"), (i % 3 == 2 ? m_untrusted : m_site) + QStringLiteral("index.html?notice=%1").arg(i + 1));
            m.insert(QStringLiteral("language"), QStringLiteral("en"));
        } else if (kind == u"mail") {
            m.insert(QStringLiteral("title"), PeerTexts::translated(QStringLiteral("Mail %1: your monthly statement"), language).arg(i + 1));
            // Mails follow the same pattern as notices: the third, sixth and so on link to the
            // outside host.
            m.insert(QStringLiteral("url"), (i % 3 == 2 ? m_untrusted : m_site) + QStringLiteral("index.html?mail=%1").arg(i + 1));
        } else {
            // Any kind not handled above ends up here. Type 3 stands twice in the cycle so that it
            // appears once with an in-app link (position 4) and once with a web page (position 5).
            static const int kTypes[] = {1, 2, 5, 9, 3, 3};
            const int type = kTypes[i % 6];
            m.insert(QStringLiteral("type"), type);
            m.insert(QStringLiteral("content"), PeerTexts::translated(QStringLiteral("System message %1"), language).arg(i + 1));
            // Only these two types carry a withdrawal's amount and order number, so the other
            // types show a record without those keys.
            if (type == 1 || type == 2) {
                m.insert(QStringLiteral("cashOutAmount"), QStringLiteral("120.00"));
                m.insert(QStringLiteral("cashOutOrderNum"), QStringLiteral("W%1").arg(5000 + i));
            }
            if (i % 6 == 4) m.insert(QStringLiteral("url"), QStringLiteral("qorvexvantro://myWallet"));
            if (i % 6 == 5) m.insert(QStringLiteral("url"), m_site + QStringLiteral("index.html"));
            m.insert(QStringLiteral("closeDialog"), type == 5);
        }
        all.append(m);
    }
    return all;
}
