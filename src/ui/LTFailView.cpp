/*
 * Builds a toast card with a round icon on the left and a bold message beside it. The static
 * builder does the work for any toast card and hands both widgets back through its pointer
 * arguments, so each caller keeps its own.
 */
#include "ui/LTFailView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/LTSubBase.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

using namespace NSView_SaveImg;

LTFailView::LTFailView(QWidget* parent) : LTToastBase(parent)
{
    buildIconCard(this, 59, DayNightThemeManager::sharedData().White_MainBG(), &failIcon, &failLab);
}

void LTFailView::buildIconCard(LTToastBase* card, double height, const QColor& background, WQImageView** icon,
                               WQLabel** label)
{
    // The card comes first, since the icon and label are placed in its continerView.
    card->buildCard(height, background);
    // The 36-point icon is centred vertically: at height 59 its top is at 11.5, at 69 it is 16.5.
    // The corner radius of 18, half its side, makes it a circle.
    auto* iv = imgF(QRectF(12, (height - 36) / 2, 36, 36), QStringLiteral("ic_failed"));
    iv->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    iv->setParent(card->continerView);
    lt_layerRadius(iv, 18);
    const double x = lt_xw(iv) + 9;
    auto* lab = wq_labF(QRectF(x, 0, card->def_vw - x - 12, height), NSFont_LT::lt_autoBoldFontSize(16),
                        DayNightThemeManager::sharedData().Dark_Title());
    lab->minH = height;
    lab->setParent(card->continerView);
    *icon = iv;
    *label = lab;
}

void LTFailView::setMsg(const QString& text)
{
    msg = text;
    failLab->setText(text);
}
