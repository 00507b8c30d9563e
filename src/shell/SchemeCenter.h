#pragma once
#include <QStringList>

// Where the client's own links ("zelmar://", "qorvexvantro://") arrive. Until the shell handles
// them it records each link it is given, so the flows that hand links over can be checked.
class SchemeCenter final {
public:
    static bool isInAppLink(const QString& link);
    // Takes an in-app link; false (and nothing recorded) for any other text.
    static bool handleLink(const QString& link);
    static const QStringList& receivedLinks();
    static void clearReceived();

private:
    SchemeCenter() = delete;
};
