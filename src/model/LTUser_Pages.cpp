#include "model/LTUser.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "net/DomainConfig.h"

QString LTUser::profileUrl()
{
    const QString stored = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("profileUrl")).toString();
    if (NSString_LTABStr::lt_notemptyString(stored)) return stored;
    return DomainConfig::sharedData().static_domain_url() + QStringLiteral("commentsandsuggestions");
}
