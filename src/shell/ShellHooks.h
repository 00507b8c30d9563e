#pragma once
#include <QString>
#include <QVariantMap>

#include <functional>

// The services of other subsystems that the shell's push notices, menu bar and drawing upload call,
// each as a replaceable function. The defaults stand in until those services exist: they record or
// read the plain stored values, so every flow runs and can be checked.
struct ShellHooks final {
    // In-app links ("qorvexvantro://", "zelmar://"): whether a text is one, and handing one over.
    static std::function<bool(const QString& link)> isZMScheme;
    static std::function<void(const QString& link)> schemeWithStr;
    // Whether the deposit panel is being opened (the data hub's flag); in-app links wait then.
    static std::function<bool()> selRechargeTab;
    // Whether the coach mark with this number has not been shown yet.
    static std::function<bool(int mark)> maskGuideNotShow;
    // Ends the stored session (before NFCK_Logout is posted).
    static std::function<void()> logout;
    // The feedback page and the object-store bucket from the start-up reply.
    static std::function<QString()> feedbackUrl;
    static std::function<QString()> ossBucketNameValue;

    // Links the default in-app link handler received, oldest first (tests).
    static QStringList& handedLinks();
    // Puts every hook back to its default.
    static void reset();
};
