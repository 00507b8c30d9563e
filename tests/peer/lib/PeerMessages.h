#pragma once
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <functional>

// The message centre of the broker: five lists (market "quo", "trade", notices "gg", "mail", system
// "sysnews") in the keys the client reads, and the unread counts per user. Tests change how many
// messages a list holds, make a list fail, answer a list with an object in place of an array, and
// set a user's counts.
class PeerMessages final {
public:
    static inline const QString kFailCode = QStringLiteral("30600");
    static inline const QStringList kKinds{QStringLiteral("quo"), QStringLiteral("trade"), QStringLiteral("gg"),
                                           QStringLiteral("mail"), QStringLiteral("sysnews")};

    PeerMessages(const QString& staticSite, const QString& untrustedSite);

    // The kind's messages, newest first: `counts` of them (25 unless set); the broker's texts in
    // `language`, the request's "language". The trade messages are the user's own trades
    // (`trades`) unless a count is set for them.
    QJsonArray list(const QString& kind, const QString& language = QString(), const QString& uuid = QString()) const;
    QHash<QString, int> counts;
    std::function<QJsonArray(const QString& uuid, const QString& language)> trades;
    // A price alert of the user that fired: a market message ahead of the others, in the language
    // each list asks for.
    void addAlertFired(const QString& uuid, const QString& code, bool sellSide, const QString& price);
    static QString alertFiredText(const QString& code, bool sellSide, const QString& price, const QString& language);
    // The market messages of the alerts that fired, as the state file keeps them, and put back.
    QJsonValue keptAlertsFired() const;
    void restoreAlertsFired(const QJsonValue& kept);

    // Kinds whose list answers with kFailCode.
    QSet<QString> failing;
    // Kinds whose list answers with an object as "data".
    QSet<QString> dataAsObject;
    // The system messages, as tests set them; empty: the generated ones.
    QJsonArray sysnews;

    // The unread counts of a user: as set for the user, else what the lists hold that the user has
    // not fetched yet. When the broker first counts for a user, the newest market message and the
    // two newest trade messages are unread; every message that comes later is unread until fetched.
    QJsonObject unread(const QString& uuid);
    void setUnread(const QString& uuid, const QJsonObject& counts) { m_unread.insert(uuid, counts); }
    // The user was sent these messages of the kind (a page of its list): they are read.
    void markRead(const QString& uuid, const QString& kind, const QJsonArray& sent);
    bool unreadFails = false;

private:
    QJsonArray generated(const QString& kind, int count, const QString& language) const;

    QString m_site;
    QString m_untrusted;
    qint64 m_newestSeconds;     // the made-up messages are dated from the broker's start, an hour apart
    // The ids of each kind's messages that a user has read, per user; made on first use.
    QSet<QString>& readOf(const QString& uuid, const QString& kind);
    QHash<QString, QJsonObject> m_unread;
    QHash<QString, QHash<QString, QSet<QString>>> m_read;
    struct AlertFired {
        QString id;
        qint64 seconds;
        QString code;
        bool sellSide;
        QString price;
    };
    QHash<QString, QList<AlertFired>> m_alertsFired;   // per user, oldest first
    qint64 m_nextAlertMessage = 1;
};
