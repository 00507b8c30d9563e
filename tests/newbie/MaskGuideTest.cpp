// The coach-mark registry: the per-user key of each guide type and whether a guide may still show.
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "newbie/MaskGuide.h"

#include <gtest/gtest.h>

namespace {

void logInAs(const QString& uuid)
{
    NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
}

TEST(MaskGuide, KeyIsTheNamedOrNumberedBaseAndTheUserId)
{
    logInAs(QStringLiteral("1001"));
    struct Case { quint64 type; const char* key; };
    const Case cases[] = {{0, "UDK_MG_QuanTip_1001"}, {5, "UDK_MG_Hold_1001"}, {6, "UDK_MG_Order_1001"},
                          {9, "UDK_MG_Quan_ShutOrderLoss_1001"}, {10, "MaskGuideType_10_1001"}, {28, "MaskGuideType_28_1001"}};
    for (const Case& c : cases) EXPECT_EQ(MaskGuide::keyWithType(c.type), QString::fromLatin1(c.key)) << c.type;
}

TEST(MaskGuide, NotShownUntilTheUsersFlagIsSetAndAlwaysWhileLoggedOut)
{
    logInAs(QStringLiteral("1001"));
    EXPECT_TRUE(MaskGuide::notShow(27));
    NSUserDefaults_LT::lt_setObj(true, MaskGuide::keyWithType(27));
    EXPECT_FALSE(MaskGuide::notShow(27));
    logInAs(QStringLiteral("2002"));
    EXPECT_TRUE(MaskGuide::notShow(27));
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
    EXPECT_TRUE(MaskGuide::notShow(27));
}

} // namespace
