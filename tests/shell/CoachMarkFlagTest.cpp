// The coach marks the window centre answers for: a mark shows only once this user's own flag is set.
#include "ShellFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "shell/WindowCenter.h"

#include <string>

namespace {

class CoachMarkFlag : public ShellTest {};

struct CoachCase {
    const char* uid;        // logged-in user, empty for nobody
    const char* storedKey;  // the flag set in the defaults, empty for none
    qint64 type;
    bool notShown;
};

TEST_F(CoachMarkFlag, IsNotShownUntilThisUsersFlagIsSet)
{
    const CoachCase cases[] = {
        {"1001", "", 7, true},
        {"1001", "UDK_MG_Recharge_1001", 7, false},
        {"1001", "UDK_MG_Recharge_1002", 7, true},
        {"1001", "UDK_MG_Hold_1001", 5, false},
        {"1001", "MaskGuideType_28_1001", 28, false},
        {"1001", "MaskGuideType_28_1001", 27, true},
        {"", "UDK_MG_Recharge_", 7, true},
    };
    for (const CoachCase& c : cases) {
        SCOPED_TRACE(std::string(c.storedKey) + " " + std::to_string(c.type));
        if (*c.uid) logIn(QLatin1String(c.uid));
        else logOut();
        if (*c.storedKey) NSUserDefaults_LT::lt_setObj(true, QLatin1String(c.storedKey));
        EXPECT_EQ(WindowCenter::MaskGuide_notShow(c.type), c.notShown);
        if (*c.storedKey) NSUserDefaults_LT::lt_removeObjFoKey(QLatin1String(c.storedKey));
    }
}

} // namespace
