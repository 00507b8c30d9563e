/*
 * Shows a heat level by choosing one of three images for each of three stars. The day or night
 * image set is picked when the level is set, so a theme change shows only after the next
 * configNum().
 */
#include "strategy/recommend/RMVStar.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/NSImageView_Init.h"

#include <QStringList>

RMVStar::RMVStar(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    starwh = 15;
    for (int i = 0; i < 3; ++i) {
        ivs[i] = NSImageView_Init::lt_IVWithImgName(QString());
        ivs[i]->setParent(this);
        // Steps of 21 leave a gap of 6 between stars 15 wide.
        NSView_SaveImg::setFrame(ivs[i], QRectF(i * 21, 0, starwh, starwh));
    }
}

QStringList RMVStar::imageNames() const { return {m_names[0], m_names[1], m_names[2]}; }

void RMVStar::configNum(qint64 level)
{
    // 0 empty, 1 half, 2 full for each star, by level.
    static const int kStates[6][3] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 1}, {2, 2, 2}};
    // A level outside the table keeps the stars already shown. Level 2 gives one and a half stars,
    // level 3 two, level 4 two and a half.
    if (level < 0 || level > 5) return;
    const QString prefix = DayNightThemeManager::sharedData().isDay() ? QString() : QStringLiteral("B_");
    static const char* const kNames[] = {"TRL_Star0", "TRL_Star05", "TRL_Star1"};
    for (int i = 0; i < 3; ++i) {
        m_names[i] = prefix + QLatin1String(kNames[kStates[level][i]]);
        ivs[i]->setImage(Resources::image(m_names[i]));
    }
}
