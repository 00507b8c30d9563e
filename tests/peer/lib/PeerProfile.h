#pragma once
#include <QString>

class PeerLedger;
class PeerTrading;
class StaticSite;

// The profile page the client opens as its "Complete your profile" window, and the form behind
// it: a trader gives their name, date of birth, country and identity document, and the books mark
// the profile complete (the profile task becomes claimable, the profile record reads verified).
class PeerProfile {
public:
    PeerProfile(PeerLedger& ledger, PeerTrading& trading) : m_ledger(ledger), m_trading(trading) {}

    struct Details {
        QString name;
        QString birthDate;   // "yyyy-MM-dd"
        QString country;
        QString document;
    };
    // Completes the user's profile; an English error text when the details cannot be taken (or
    // the profile is complete already), and the books stay as they were.
    QString complete(const QString& uuid, const Details& details, qint64 nowMs);

    // The page (at the address the start-up reply names, with and without ".html") and its form's
    // "profile/complete.json"; a user's state goes only to a page that carries their trade token.
    void installPages(StaticSite& site);

private:
    PeerLedger& m_ledger;
    PeerTrading& m_trading;
};
