#pragma once
#include "ApiCall.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

// The broker's side of the user data: the demo account, its sessions and what it has changed.
// Shared by the session and account routes; lives as long as the API server's routes.
struct PeerAccount {
    static inline const QString kDemoUser = QStringLiteral("demo@qorvexvantro.test");
    static inline const QString kDemoPassword = QStringLiteral("demo-vantro-2026");
    static inline const QString kDemoUuid = QStringLiteral("70000001");

    QSet<QString> tokens;                 // trade tokens handed out by logins
    int logins = 0;
    QStringList favorites{QStringLiteral("EURUSD"), QStringLiteral("XAUUSD")};
    QJsonArray reminders;                 // alert records
    int nextReminder = 1;
    bool deposited = false;

    // A logged-in request: a user id, and for the demo account a trade token this broker issued.
    bool signedIn(const ApiCall& c) const
    {
        return c.loggedIn() && (c.uuid() != kDemoUuid || tokens.contains(c.tradeToken()));
    }

    // The product catalogue: code, name, exchange code, digits, price.
    struct Product {
        const char* code;
        const char* name;
        int digits;
        double price;
        bool closeOnly;
    };
    static const QList<Product>& products();
    static QJsonObject productInfo(const Product& p);
    static QJsonObject productSymbol(const Product& p);
    static QJsonObject quotation(const Product& p);
};
