#include "shell/ShellHooks.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "platform/DeploySettings.h"

#include <QStringList>

namespace {

bool defaultIsZMScheme(const QString& link)
{
    const QString lower = link.trimmed().toLower();
    return lower.startsWith(u"qorvexvantro://") || lower.startsWith(u"zelmar://");
}

QString storedText(const QString& key)
{
    const QVariant v = NSUserDefaults_LT::lt_objFoKey(key);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

} // namespace

QStringList& ShellHooks::handedLinks()
{
    static QStringList links;
    return links;
}

std::function<bool(const QString&)> ShellHooks::isZMScheme;
std::function<void(const QString&)> ShellHooks::schemeWithStr;
std::function<bool()> ShellHooks::selRechargeTab;
std::function<bool(int)> ShellHooks::maskGuideNotShow;
std::function<void()> ShellHooks::logout;
std::function<QString()> ShellHooks::feedbackUrl;
std::function<QString()> ShellHooks::ossBucketNameValue;

void ShellHooks::reset()
{
    handedLinks().clear();
    isZMScheme = defaultIsZMScheme;
    schemeWithStr = [](const QString& link) { handedLinks() << link; };
    selRechargeTab = [] { return false; };
    maskGuideNotShow = [](int) { return true; };
    logout = [] {
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        LTUser::setTradeToken(QString());
    };
    feedbackUrl = [] { return storedText(QStringLiteral("feedbackUrl")); };
    ossBucketNameValue = [] {
        const QString stored = storedText(QStringLiteral("ossBucketName"));
        return stored.isEmpty() ? DeploySettings::shared().string(QStringLiteral("ossBucketName")) : stored;
    };
}

namespace {
// The defaults are in place before main() runs.
const bool kInstalled = (ShellHooks::reset(), true);
} // namespace
