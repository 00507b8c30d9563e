/*
 * Builds and paints one row of the analysis list. The constructor makes the views once, placeViews
 * lays them out again on every resize, and bindData fills them with an analysis. Selection and
 * mouse hover both end in paintBg, which sets the background. A button covering the row passes a
 * click through tapCell to tapCellAction with the current row number. The table reuses rows, so
 * selection, row number and data have to be set again whenever a row is handed out.
 */
#include "strategy/AnalysisCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/WQLabel.h"

AnalysisCell::AnalysisCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    identifier = QStringLiteral("AnalysisCell");
    bgView = new LTBaseView(QRectF(), this);
    NSView_SaveImg::wq_addBottomLinePinned(bgView);
    codeLab = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoBoldFontSize(18));
    codeLab->setParent(this);
    codeLab->setAlignment(kTextAlignLeft);
    timeLab = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(14), kTextAlignRight);
    timeLab->setParent(this);
    desLab = new WQLabel(QRectF(), this);
    desLab->setFont(NSFont_LT::lt_autoFont(16));
    // The labels let mouse events through, so the text does not hold back a click on the row.
    for (QWidget* v : {static_cast<QWidget*>(codeLab), static_cast<QWidget*>(timeLab), static_cast<QWidget*>(desLab)})
        v->setAttribute(Qt::WA_TransparentForMouseEvents);
    tapBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { tapCell(); });
    tapBtn->setParent(this);
    placeViews();
    paintBg(false);
}

void AnalysisCell::placeViews()
{
    // With a row 345 wide the background is 333 wide, the time starts at 228 and the title gets
    // 321.
    const double R = width();
    NSView_SaveImg::setFrame(bgView, QRectF(6, 0, std::max(0.0, R - 12), height()));
    NSView_SaveImg::setFrame(codeLab, QRectF(12, 11, 105, 15));
    NSView_SaveImg::setFrame(timeLab, QRectF(R - 117, 11, 105, 15));
    // The title's label grows to its text at its width; the row is made high enough for it.
    NSView_SaveImg::setFrame(desLab, QRectF(12, 32, std::max(0.0, R - 24), desLab->height() > 0 ? desLab->height() : 15.0));
    // Setting the same text again makes the label fit its height to the width it has just been
    // given.
    if (!desLab->text().isEmpty()) desLab->setText(desLab->text());
    tapBtn->setGeometry(rect());
    // Raised last so that the button lies above the other views and receives the click.
    tapBtn->raise();
}

void AnalysisCell::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    // A resize can arrive while the constructor is still running. tapBtn is made last, so once it
    // is set the other views exist too.
    if (tapBtn) placeViews();
}

double AnalysisCell::cellH(const std::any& data)
{
    // The pointer form of any_cast gives null for another type instead of throwing. Such data, or
    // a null analysis, gets the height of a row without a title.
    if (const auto* mo = std::any_cast<AnalysisMo::Ptr>(&data); mo && *mo) return (*mo)->AnalysisCellH();
    return 72;
}

void AnalysisCell::bindData(const std::any& data)
{
    const auto* mo = std::any_cast<AnalysisMo::Ptr>(&data);
    // Data of another type or a null analysis leaves the row with its earlier content.
    if (!mo || !*mo) return;
    m_mo = *mo;
    const auto& theme = DayNightThemeManager::sharedData();
    codeLab->setTitle(m_mo->code);
    NSButton_LTInit::lt_setTitleColor(codeLab, theme.Dark_Title());
    timeLab->setTitle(m_mo->createTimeStr());
    NSButton_LTInit::lt_setTitleColor(timeLab, theme.Medium_Title());
    desLab->setText(m_mo->title);
    desLab->setTextColor(theme.Dark_Title());
    NSView_SaveImg::wq_bottomLineCorUpdate(bgView);
}

void AnalysisCell::setIsSelect(bool sel)
{
    m_isSelect = sel;
    paintBg(sel);
}

void AnalysisCell::paintBg(bool highlighted)
{
    const auto& theme = DayNightThemeManager::sharedData();
    NSView_SaveImg::setLt_bgColor(bgView, highlighted ? theme.Light1_BG() : theme.White_MainBG());
}

void AnalysisCell::enterEvent(QEnterEvent* event)
{
    LTBaseTableRow::enterEvent(event);
    paintBg(true);
}

void AnalysisCell::leaveEvent(QEvent* event)
{
    LTBaseTableRow::leaveEvent(event);
    // Goes back to the selection's colour and not simply to the plain one, so a selected row stays
    // highlighted after the mouse leaves.
    paintBg(m_isSelect);
}

void AnalysisCell::tapCell()
{
    // row() is read at the time of the click, so a reused cell reports the row it shows now.
    if (tapCellAction) tapCellAction(row());
}
