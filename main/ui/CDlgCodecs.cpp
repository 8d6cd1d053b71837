// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CDlgCodecs.h"

#include "common/platform/MessageBox.h"
#include "common/ui/DialogControls.h"
#include "common/ui/ReadableColour.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/H264Levels.h"
#include "main/profiles/HardwareEncoders.h"
#include "main/profiles/Keyword.h"
#include "main/profiles/OfferedCodecs.h"
#include "main/profiles/PanelRecord.h"
#include "main/profiles/RateModes.h"
#include "resources/MainIds.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

namespace {

// The rename panel's text: 28 pixels high, blue.
constexpr int kRenameTextHeight = 28;
const QColor kRenameTextColor(10, 10, 250);

// The controls of the panels, each with the member of PanelValues that it fills. A panel fills the members
// of the controls that its template has.
template <typename Value> struct PanelField
{
    int nID;
    std::optional<Value> PanelValues::*pMember;
};
constexpr PanelField<QString> kEditFields[] = {
    {IDC_CODEC, &PanelValues::csCodec},
    {IDC_EXTENSION, &PanelValues::csExt},
    {IDC_FRAME_COUNT, &PanelValues::csFrameanzahl},
    {IDC_START_POSITION, &PanelValues::csStartposition},
    {IDC_LENGTH, &PanelValues::csLaenge},
    {IDC_WIDTH, &PanelValues::csBreite},
    {IDC_HEIGHT, &PanelValues::csHoehe},
    {IDC_FRAMERATE, &PanelValues::csFramerate},
    {IDC_BITRATE, &PanelValues::csBitrate},
    {IDC_CRF_143, &PanelValues::csCRFVp8},
    {IDC_QMIN, &PanelValues::csQMin},
    {IDC_QMAX, &PanelValues::csQMax},
    {IDC_CRF_144, &PanelValues::csCRFEx},
    {IDC_AUDIO_BITRATE, &PanelValues::csAudioBitrate},
    {IDC_SAMPLERATE, &PanelValues::csSamplerate},
};
constexpr PanelField<bool> kCheckFields[] = {
    {IDC_VIDEO, &PanelValues::bVideo},
    {IDC_AUDIO, &PanelValues::bAudio},
    {IDC_PROGRESSIVE, &PanelValues::bProgressiv},
    {IDC_FAST, &PanelValues::bSchnell},
    {IDC_IMAGE_SERIES, &PanelValues::bBildserie},
};
// Drop-down lists whose entries carry values.
constexpr PanelField<int> kValueListFields[] = {
    {IDC_LEVEL, &PanelValues::nLevel},
    {IDC_MODE_143, &PanelValues::nModusVp8},
    {IDC_MODE_144, &PanelValues::nModusEx},
};

// The template numbers are the panel numbers that profiles store.
static_assert(IDD_CODECS == kDialogClassic && IDD_CODECS_WEBM == kDialogVp8 && IDD_CODECS_EX == kDialogExtended &&
              IDD_RENAME == kDialogRename);

// A font of the same face whose character cell (ascent plus descent) is at most the given height.
QFont FontOfCellHeight(QFont font, int height)
{
    // Every size tried loads a font of its own. The cell grows in proportion to the size, so the given font
    // predicts the answer, rounded to the nearest size; from there only the sizes next to it are tried, which
    // is two sizes whenever the prediction is right.
    const int givenPixels = QFontInfo(font).pixelSize();
    const int givenHeight = QFontMetrics(font).height();
    int pixels = givenPixels > 0 && givenHeight > 0
                     ? std::clamp((height * givenPixels + givenHeight / 2) / givenHeight, 1, height)
                     : height;
    const auto cellOf = [&font](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).height();
    };
    if (cellOf(pixels) > height) {
        while (pixels > 1 && cellOf(--pixels) > height) {
        }
    } else {
        while (pixels < height && cellOf(pixels + 1) <= height) {
            ++pixels;
        }
    }
    font.setPixelSize(pixels);
    return font;
}

} // namespace

CDlgCodecs::CDlgCodecs(int nIDTemplate, QWidget* pParentWnd) : CDialog(nIDTemplate, pParentWnd)
{
    MapNotify(IDC_CODEC, EN_KILLFOCUS, [this] { UpdateCodecVisibility(); });
    MapNotify(IDC_MODE_144, CBN_SELCHANGE, [this] { UpdateModeFields(); });
    MapNotify(IDC_VIDEO_CODEC, CBN_SELCHANGE, [this] {
        m_bVideoChosen = true;
        ShowRateControls();
    });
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
    case IDD_CODECS:
    case IDD_CODECS_EX:
        SubclassDlgItem(IDC_TRANSPARENT, &m_swatch);
        break;
    case IDD_RENAME:
        if (auto* text = qobject_cast<QLabel*>(GetDlgItem(IDC_STATIC_UMBENENNEN))) {
            m_font = FontOfCellHeight(text->font(), kRenameTextHeight);
            text->setFont(m_font);
            ui::SetReadableTextColour(text, kRenameTextColor);
            text->setAutoFillBackground(false);
        }
        break;
    case IDD_CODECS_WEBM:
        ShowDlgItem(IDC_PROGRESSIVE, false);
        break;
    default:
        break;
    }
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
        if (CodecOffered(list[i].pszCodecName)) {
            combo->setItemData(ui::AddString(combo, CodecDisplayText(list[i])), i);
        }
    }
    combo->setCurrentIndex(combo->findData(nSelected));
}

void CDlgCodecs::RefreshVideoCodecs()
{
    if (ComboBox(IDC_VIDEO_CODEC) == nullptr || m_pVideoCodecs == nullptr) {
        return;
    }
    // Until the user picks a codec, the profile's own one is meant, also when its card answered only now.
    FillCodecBox(IDC_VIDEO_CODEC, m_pVideoCodecs,
                 m_bVideoChosen ? SelectedValue(IDC_VIDEO_CODEC) : OfferedCodecIndex(m_pVideoCodecs, m_nRecordVideo));
    ShowRateControls();
}

namespace {

QString DisplayText(const H264_LEVEL& level)
{
    return QString::fromUtf16(level.pszDisplay);
}

QString DisplayText(const RATE_MODE& mode)
{
    return RateModeText(mode);
}

// Adds the entries of a value table and selects the one carrying value (none when it is empty).
template <typename Table, typename ValueOf>
void FillValueBox(QComboBox* combo, const Table& table, ValueOf valueOf, std::optional<int> value)
{
    if (combo == nullptr) {
        return;
    }
    combo->clear();
    for (const auto& entry : table) {
        combo->setItemData(ui::AddString(combo, DisplayText(entry)), valueOf(entry));
    }
    combo->setCurrentIndex(value ? combo->findData(*value) : -1);
}

} // namespace

void CDlgCodecs::FillPanel(const CODECS_DATEN& record)
{
    // What each control shows comes from the record's values; here they only go into the controls that the
    // template has.
    const PanelValues values = PanelValuesFromRecord(record);
    m_pVideoCodecs = record.pVideoCodecs;
    m_pAudioCodecs = record.pAudioCodecs;
    m_nRecordVideo = record.cVideoCodec;
    m_bVideoChosen = false;
    FillCodecBox(IDC_VIDEO_CODEC, record.pVideoCodecs, values.video->nIndex);
    FillCodecBox(IDC_AUDIO_CODEC, record.pAudioCodecs, values.audio->nIndex);

    for (const auto& [nID, pMember] : kEditFields) {
        SetDlgItemText(nID, *(values.*pMember));
    }
    for (const auto& [nID, pMember] : kCheckFields) {
        CheckDlgButton(nID, *(values.*pMember) ? 1 : 0);
    }
    CheckRadioButton(IDC_AUDIO_AC3, IDC_AUDIO_AAC, IDC_AUDIO_AC3 + *values.cAudioTyp);
    m_swatch.SetColor(*values.crTransparent);

    // The boxes get their entries only with video, as the other video fields get their values.
    if (record.bVideo != 0) {
        FillVideoControls(values);
    }
}

void CDlgCodecs::FillVideoControls(const PanelValues& values)
{
    ShowDlgItem(IDC_FAST, false);
    FillValueBox(
        ComboBox(IDC_LEVEL), g_h264Levels, [](const H264_LEVEL& level) { return level.nLevel; }, values.nLevel);
    ShowDlgItem(IDC_LEVEL, false);
    ShowDlgItem(IDC_STATIC_LEVEL, false);

    auto modeValue = [](const RATE_MODE& mode) { return mode.nModus; };
    FillValueBox(ComboBox(IDC_MODE_143), g_rateModes143, modeValue, values.nModusVp8);
    ShowDlgItem(IDC_MODE_143, false);
    ShowDlgItem(IDC_STATIC_MODUS, false);
    FillValueBox(ComboBox(IDC_MODE_144), g_rateModes144, modeValue, values.nModusEx);
    ShowRateControls();
}

void CDlgCodecs::ShowRateControls()
{
    // WebM has its rate modes for every codec; elsewhere only the codecs that have modes of their own.
    const QString codec = CodecNameAt(m_pVideoCodecs, SelectedValue(IDC_VIDEO_CODEC));
    const bool shown = KeywordEquals(GetDlgItemText(IDC_EXTENSION), u"webm") || CodecHasRateModes(codec);
    // In the extended panel "Schnelle Konvertierung" only where it makes a difference: x265 and SVT-AV1. The
    // classic panel shows it by its keyword.
    if (GetTemplateId() == IDD_CODECS_EX) {
        ShowDlgItem(IDC_FAST, FastPresetArguments(codec) != nullptr);
    }
    if (shown) {
        UpdateModeFields();
    }
    for (int nID :
         {IDC_MODE_144, static_cast<int>(IDC_STATIC_MODUS_EX), IDC_CRF_144, static_cast<int>(IDC_STATIC_QUALITAET)}) {
        ShowDlgItem(nID, shown);
    }
}

void CDlgCodecs::UpdateCodecVisibility()
{
    // The extended panel has no keyword: there the chosen video codec decides.
    if (GetTemplateId() == IDD_CODECS_EX) {
        ShowRateControls();
        return;
    }
    const QString keyword = GetDlgItemText(IDC_CODEC);
    const bool mp4 = KeywordEquals(keyword, u"mp4");
    const bool vp8 = KeywordEquals(keyword, u"VP8");
    ShowDlgItem(IDC_LEVEL, mp4);
    ShowDlgItem(IDC_STATIC_LEVEL, mp4);
    ShowDlgItem(IDC_FAST, mp4);
    ShowDlgItem(IDC_MODE_143, vp8);
    ShowDlgItem(IDC_STATIC_MODUS, vp8);
}

void CDlgCodecs::UpdateModeFields()
{
    EnableDlgItem(IDC_CRF_144, true);
    EnableDlgItem(IDC_BITRATE, true);
    switch (SelectedValue(IDC_MODE_144)) {
    case mode144::kVariableBitrate:
    case mode144::kConstantBitrate:
        EnableDlgItem(IDC_CRF_144, false);
        break;
    case mode144::kConstantQuality:
        EnableDlgItem(IDC_BITRATE, false);
        break;
    default:
        break;
    }
}

PanelValues CDlgCodecs::Values() const
{
    PanelValues values;
    values.nDialog = GetTemplateId();
    for (const auto& [nID, pMember] : kEditFields) {
        if (GetDlgItem(nID) != nullptr) {
            values.*pMember = GetDlgItemText(nID);
        }
    }
    for (const auto& [nID, pMember] : kCheckFields) {
        if (GetDlgItem(nID) != nullptr) {
            values.*pMember = IsDlgButtonChecked(nID) != 0;
        }
    }
    for (const auto& [nID, pMember] : kValueListFields) {
        if (const int value = SelectedValue(nID); value >= 0) {
            values.*pMember = value;
        }
    }
    auto codecChoice = [this](int nID, const CODEC_ENTRY* list) {
        const int index = SelectedValue(nID);
        const QString name = CodecNameAt(list, index);
        const WorkingEncoder* working = FindWorkingEncoder(name);
        return CodecChoice{index, name, working != nullptr ? working->csDevice : QString()};
    };
    if (GetDlgItem(IDC_VIDEO_CODEC) != nullptr) {
        values.video = codecChoice(IDC_VIDEO_CODEC, m_pVideoCodecs);
    }
    if (GetDlgItem(IDC_AUDIO_CODEC) != nullptr) {
        values.audio = codecChoice(IDC_AUDIO_CODEC, m_pAudioCodecs);
    }
    if (GetDlgItem(IDC_AUDIO_AC3) != nullptr || GetDlgItem(IDC_AUDIO_AAC) != nullptr) {
        values.cAudioTyp = IsDlgButtonChecked(IDC_AUDIO_AC3) != 0   ? std::uint8_t{0}
                           : IsDlgButtonChecked(IDC_AUDIO_AAC) != 0 ? std::uint8_t{1}
                                                                    : kAudioTypNone;
    }
    if (GetDlgItem(IDC_TRANSPARENT) != nullptr) {
        values.crTransparent = m_swatch.GetColor();
    }
    return values;
}

bool CDlgCodecs::ReadPanel(CODECS_DATEN& record) const
{
    QString refusal;
    if (!RecordFromPanel(Values(), record, &refusal)) {
        platform::ShowMessageBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return false;
    }
    return true;
}

QString CDlgCodecs::GetToolTipText(int nID) const
{
    // A codec or mode box with a chosen entry explains that entry; x264, x265 and SVT-AV1 name their own CRF range.
    const QString videoCodec = CodecNameAt(m_pVideoCodecs, SelectedValue(IDC_VIDEO_CODEC));
    const CODEC_ENTRY* entry = nullptr;
    if (nID == IDC_VIDEO_CODEC) {
        entry = CodecListEntry(m_pVideoCodecs, SelectedValue(nID));
    } else if (nID == IDC_AUDIO_CODEC) {
        entry = CodecListEntry(m_pAudioCodecs, SelectedValue(nID));
    } else if (nID == IDC_MODE_144) {
        for (const RATE_MODE& mode : g_rateModes144) {
            if (mode.nModus == SelectedValue(IDC_MODE_144)) {
                return CodecModeHint(mode, videoCodec);
            }
        }
    } else if (const QString hint = CrfHint(videoCodec); nID == IDC_CRF_144 && !hint.isEmpty()) {
        return hint;
    }
    if (entry != nullptr) {
        return CodecHintText(*entry);
    }
    return CDialog::GetToolTipText(nID);
}

void CDlgCodecs::keyPressEvent(QKeyEvent* pEvent)
{
    // Ignored keys travel on to the dialog the panel sits in.
    QWidget::keyPressEvent(pEvent);
}
