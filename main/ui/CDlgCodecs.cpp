#include "main/ui/CDlgCodecs.h"

#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/DialogControls.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/H264Levels.h"
#include "main/profiles/Keyword.h"
#include "main/profiles/PanelRecord.h"
#include "main/profiles/PanelValuesFromRecord.h"
#include "main/profiles/RateModes.h"
#include "resources/CodecPanelIds.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

#include <initializer_list>

using namespace panelctl;

namespace {

// The rename panel's text: 28 pixels high, blue.
constexpr int kRenameTextHeight = 28;
const QColor kRenameTextColor(10, 10, 250);

// Every control a panel can have, by the kind of value it holds.
constexpr int kEditIds[] = {kCodec, kExtension, kWidth,      kHeight, kBitrate, kFramerate,    kCrf143,    kQMin,
                            kQMax,  kCrf144,    kFrameCount, kStart,  kLength,  kAudioBitrate, kSamplerate};
constexpr int kButtonIds[] = {kVideo, kAudio, kProgressive, kFast, kImageSeries, kAudioAc3, kAudioAac};
constexpr int kValueListIds[] = {kLevel, kMode143, kMode144};

// A font of the same face whose character cell (ascent plus descent) is at most the given height.
QFont FontOfCellHeight(QFont font, int height)
{
    int pixels = height;
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > height) {
        font.setPixelSize(--pixels);
    }
    return font;
}

} // namespace

CDlgCodecs::CDlgCodecs(int nIDTemplate, QWidget* pParentWnd) : CDialog(nIDTemplate, pParentWnd)
{
    MapNotify(kCodec, EN_KILLFOCUS, [this] { UpdateCodecVisibility(); });
    MapNotify(kMode144, CBN_SELCHANGE, [this] { UpdateModeFields(); });
}

CDlgCodecs::~CDlgCodecs() = default;

std::unique_ptr<CDlgCodecs> CDlgCodecs::Create(const CODECS_DATEN& record, QWidget* parent, const QRect& placeholder)
{
    auto panel = std::make_unique<CDlgCodecs>(record.nDialog, parent);
    if (!panel->Create(parent)) {
        return nullptr;
    }
    panel->FillPanel(record);
    panel->setGeometry(placeholder);
    panel->show();
    return panel;
}

bool CDlgCodecs::OnInitDialog()
{
    CDialog::OnInitDialog();
    EnableToolTips(true);
    switch (GetTemplateId()) {
    case IDD_CODECS_CLASSIC:
    case IDD_CODECS_EXTENDED:
        SubclassDlgItem(kTransparent, &m_swatch);
        break;
    case IDD_CODECS_RENAME:
        if (auto* text = qobject_cast<QLabel*>(GetDlgItem(IDC_STATIC_UMBENENNEN))) {
            m_font = FontOfCellHeight(text->font(), kRenameTextHeight);
            text->setFont(m_font);
            QPalette palette = text->palette();
            palette.setColor(QPalette::WindowText, kRenameTextColor);
            text->setPalette(palette);
            text->setAutoFillBackground(false);
        }
        break;
    case IDD_CODECS_VP8:
        ShowDlgItem(kProgressive, false);
        break;
    default:
        break;
    }
    ui::NameFieldsByLabels(GetClientArea());
    return true;
}

QComboBox* CDlgCodecs::ComboBox(int nID) const
{
    return qobject_cast<QComboBox*>(GetDlgItem(nID));
}

int CDlgCodecs::SelectedValue(int nID) const
{
    const QComboBox* combo = ComboBox(nID);
    if (combo == nullptr || combo->currentIndex() < 0) {
        return -1;
    }
    return combo->currentData().toInt();
}

void CDlgCodecs::FillCodecBox(int nID, const CODEC_ENTRY* list, int nSelected)
{
    QComboBox* combo = ComboBox(nID);
    if (combo == nullptr || list == nullptr) {
        return;
    }
    combo->clear();
    for (int i = 0; i < CodecListCount(list); ++i) {
        combo->setItemData(ui::AddString(combo, QString::fromUtf16(list[i].pszDisplay)), i);
    }
    combo->setCurrentIndex(nSelected < combo->count() ? nSelected : -1);
}

namespace {

// Adds the entries of a value table and selects the one carrying value, else the one carrying fallback
// (none when fallback is -1).
template <typename Table, typename ValueOf>
void FillValueBox(QComboBox* combo, const Table& table, ValueOf valueOf, int value, int fallback)
{
    if (combo == nullptr) {
        return;
    }
    combo->clear();
    for (const auto& entry : table) {
        combo->setItemData(ui::AddString(combo, QString::fromUtf16(entry.pszDisplay)), valueOf(entry));
    }
    int index = combo->findData(value);
    if (index < 0 && fallback >= 0) {
        index = combo->findData(fallback);
    }
    combo->setCurrentIndex(index);
}

} // namespace

void CDlgCodecs::FillPanel(const CODECS_DATEN& record)
{
    m_pVideoCodecs = record.pVideoCodecs;
    m_pAudioCodecs = record.pAudioCodecs;
    FillCodecBox(kVideoCodec, record.pVideoCodecs, record.cVideoCodec);
    FillCodecBox(kAudioCodec, record.pAudioCodecs, record.cAudioCodec);

    SetDlgItemText(kCodec, TextOf(record.szCodec));
    SetDlgItemText(kExtension, TextOf(record.szExt));

    auto wholeIf = [this](int nID, bool shown, std::int32_t value) {
        if (shown) {
            SetDlgItemText(nID, platform::FormatInt(value));
        }
    };
    wholeIf(kFrameCount, record.nFrameanzahl > 0, record.nFrameanzahl);
    wholeIf(kStart, record.nStartposition > 0, record.nStartposition);
    wholeIf(kLength, record.nLaenge > 0, record.nLaenge);
    wholeIf(kWidth, record.nBreite != 0, record.nBreite);
    wholeIf(kHeight, record.nHoehe != 0, record.nHoehe);
    if (record.dFramerate > 0) {
        SetDlgItemText(kFramerate, platform::FormatFixed(record.dFramerate, 2));
    }

    CheckDlgButton(kVideo, record.bVideo != 0 ? 1 : 0);
    CheckDlgButton(kAudio, record.bAudio != 0 ? 1 : 0);

    if (record.bVideo != 0) {
        FillVideoControls(record);
    }
    if (record.bAudio != 0) {
        SetDlgItemText(kAudioBitrate, platform::FormatFixed(record.dAudioBitrate, 2));
        SetDlgItemText(kSamplerate, platform::FormatFixed(record.dSamplerate, 3));
        CheckRadioButton(kAudioAc3, kAudioAac, kAudioAc3 + record.cAudioTyp);
    }

    CheckDlgButton(kImageSeries, record.bBildserie != 0 ? 1 : 0);
    m_swatch.SetColor(record.crTransparent);
}

void CDlgCodecs::FillVideoControls(const CODECS_DATEN& record)
{
    SetDlgItemText(kBitrate, platform::FormatFixed(record.dBitrate, 2));
    CheckDlgButton(kProgressive, record.bProgressiv != 0 ? 1 : 0);
    CheckDlgButton(kFast, record.bSchnell != 0 ? 1 : 0);
    ShowDlgItem(kFast, false);

    FillValueBox(
        ComboBox(kLevel), g_h264Levels, [](const H264_LEVEL& level) { return level.nLevel; }, record.nLevel,
        kFallbackLevel);
    ShowDlgItem(kLevel, false);
    ShowDlgItem(IDC_STATIC_LEVEL, false);

    auto modeValue = [](const RATE_MODE& mode) { return mode.nModus; };
    FillValueBox(ComboBox(kMode143), g_rateModes143, modeValue, record.nModus, mode143::kFallback);
    ShowDlgItem(kMode143, false);
    ShowDlgItem(IDC_STATIC_MODUS, false);
    FillValueBox(ComboBox(kMode144), g_rateModes144, modeValue, record.nModus, -1);

    SetDlgItemText(kCrf144, platform::FormatInt(record.cCRF));
    const bool webm = KeywordEquals(GetDlgItemText(kExtension), u"webm");
    if (webm) {
        UpdateModeFields();
    }
    for (int nID : {kMode144, static_cast<int>(IDC_STATIC_MODUS_EX), kCrf144, static_cast<int>(IDC_STATIC_QUALITAET)}) {
        ShowDlgItem(nID, webm);
    }

    SetDlgItemText(kCrf143, platform::FormatInt(record.cCRF));
    SetDlgItemText(kQMin, platform::FormatInt(record.cQMin));
    SetDlgItemText(kQMax, platform::FormatInt(record.cQMax));
}

void CDlgCodecs::UpdateCodecVisibility()
{
    const QString keyword = GetDlgItemText(kCodec);
    const bool mp4 = KeywordEquals(keyword, u"mp4");
    const bool vp8 = KeywordEquals(keyword, u"VP8");
    ShowDlgItem(kLevel, mp4);
    ShowDlgItem(IDC_STATIC_LEVEL, mp4);
    ShowDlgItem(kFast, mp4);
    ShowDlgItem(kMode143, vp8);
    ShowDlgItem(IDC_STATIC_MODUS, vp8);
}

void CDlgCodecs::UpdateModeFields()
{
    EnableDlgItem(kCrf144, true);
    EnableDlgItem(kBitrate, true);
    switch (SelectedValue(kMode144)) {
    case mode144::kVariableBitrate:
    case mode144::kConstantBitrate:
        EnableDlgItem(kCrf144, false);
        break;
    case mode144::kConstantQuality:
        EnableDlgItem(kBitrate, false);
        break;
    default:
        break;
    }
}

PanelValues CDlgCodecs::Values() const
{
    PanelValues values;
    const int panel = GetTemplateId();
    values.nPanelId = panel;
    for (int nID : kEditIds) {
        if (PanelHasControl(panel, nID)) {
            values.texts.insert(nID, GetDlgItemText(nID));
        }
    }
    for (int nID : kButtonIds) {
        if (PanelHasControl(panel, nID)) {
            values.checks.insert(nID, IsDlgButtonChecked(nID) != 0);
        }
    }
    for (int nID : kValueListIds) {
        const int value = SelectedValue(nID);
        if (PanelHasControl(panel, nID) && value >= 0) {
            values.selectedValues.insert(nID, value);
        }
    }
    if (PanelHasControl(panel, kVideoCodec)) {
        values.codecNames.insert(kVideoCodec, CodecNameAt(m_pVideoCodecs, GetCurSel(kVideoCodec)));
    }
    if (PanelHasControl(panel, kAudioCodec)) {
        values.codecNames.insert(kAudioCodec, CodecNameAt(m_pAudioCodecs, GetCurSel(kAudioCodec)));
    }
    if (PanelHasControl(panel, kTransparent)) {
        values.crTransparent = m_swatch.GetColor();
    }
    return values;
}

bool CDlgCodecs::ReadPanel(CODECS_DATEN& record) const
{
    QString refusal;
    if (!RecordFromPanel(Values(), GetCurSel(kVideoCodec), GetCurSel(kAudioCodec), record, &refusal)) {
        platform::ShowMessageBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return false;
    }
    return true;
}

QString CDlgCodecs::GetToolTipText(int nID) const
{
    // A codec or mode box with a chosen entry explains that entry.
    const int index = GetCurSel(nID);
    const CODEC_ENTRY* entry = nullptr;
    if (nID == kVideoCodec) {
        entry = CodecListEntry(m_pVideoCodecs, index);
    } else if (nID == kAudioCodec) {
        entry = CodecListEntry(m_pAudioCodecs, index);
    } else if (nID == kMode144 && index >= 0) {
        for (const RATE_MODE& mode : g_rateModes144) {
            if (mode.nModus == SelectedValue(kMode144)) {
                return QString::fromUtf16(mode.pszHint);
            }
        }
    }
    if (entry != nullptr) {
        return QString::fromUtf16(entry->pszHint);
    }
    return CDialog::GetToolTipText(nID);
}

void CDlgCodecs::keyPressEvent(QKeyEvent* pEvent)
{
    // Ignored keys travel on to the dialog the panel sits in.
    QWidget::keyPressEvent(pEvent);
}
