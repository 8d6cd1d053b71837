#include "main/ui/CDlgCodecs.h"

#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/ui/DialogControls.h"
#include "main/profiles/CodecLists.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/H264Levels.h"
#include "main/profiles/Keyword.h"
#include "main/profiles/PanelRecord.h"
#include "main/profiles/PanelValuesFromRecord.h"
#include "main/profiles/RateModes.h"
#include "resources/MainIds.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <initializer_list>

namespace {

// The rename panel's text: 28 pixels high, blue.
constexpr int kRenameTextHeight = 28;
const QColor kRenameTextColor(10, 10, 250);

// Every control a panel can have, by the kind of value it holds.
constexpr int kEditIds[] = {IDC_CODEC,       IDC_EXTENSION,      IDC_WIDTH,  IDC_HEIGHT,        IDC_BITRATE,
                            IDC_FRAMERATE,   IDC_CRF_143,        IDC_QMIN,   IDC_QMAX,          IDC_CRF_144,
                            IDC_FRAME_COUNT, IDC_START_POSITION, IDC_LENGTH, IDC_AUDIO_BITRATE, IDC_SAMPLERATE};
constexpr int kButtonIds[] = {IDC_VIDEO,        IDC_AUDIO,     IDC_PROGRESSIVE, IDC_FAST,
                              IDC_IMAGE_SERIES, IDC_AUDIO_AC3, IDC_AUDIO_AAC};
constexpr int kValueListIds[] = {IDC_LEVEL, IDC_MODE_143, IDC_MODE_144};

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
            QPalette palette = text->palette();
            palette.setColor(QPalette::WindowText, kRenameTextColor);
            text->setPalette(palette);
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
    FillCodecBox(IDC_VIDEO_CODEC, record.pVideoCodecs, record.cVideoCodec);
    FillCodecBox(IDC_AUDIO_CODEC, record.pAudioCodecs, record.cAudioCodec);

    SetDlgItemText(IDC_CODEC, TextOf(record.szCodec));
    SetDlgItemText(IDC_EXTENSION, TextOf(record.szExt));

    auto wholeIf = [this](int nID, bool shown, std::int32_t value) {
        if (shown) {
            SetDlgItemText(nID, platform::FormatInt(value));
        }
    };
    wholeIf(IDC_FRAME_COUNT, record.nFrameanzahl > 0, record.nFrameanzahl);
    wholeIf(IDC_START_POSITION, record.nStartposition > 0, record.nStartposition);
    wholeIf(IDC_LENGTH, record.nLaenge > 0, record.nLaenge);
    wholeIf(IDC_WIDTH, record.nBreite != 0, record.nBreite);
    wholeIf(IDC_HEIGHT, record.nHoehe != 0, record.nHoehe);
    if (record.dFramerate > 0) {
        SetDlgItemText(IDC_FRAMERATE, platform::FormatFixed(record.dFramerate, 2));
    }

    CheckDlgButton(IDC_VIDEO, record.bVideo != 0 ? 1 : 0);
    CheckDlgButton(IDC_AUDIO, record.bAudio != 0 ? 1 : 0);

    if (record.bVideo != 0) {
        FillVideoControls(record);
    }
    if (record.bAudio != 0) {
        SetDlgItemText(IDC_AUDIO_BITRATE, platform::FormatFixed(record.dAudioBitrate, 2));
        SetDlgItemText(IDC_SAMPLERATE, platform::FormatFixed(record.dSamplerate, 3));
        CheckRadioButton(IDC_AUDIO_AC3, IDC_AUDIO_AAC, IDC_AUDIO_AC3 + record.cAudioTyp);
    }

    CheckDlgButton(IDC_IMAGE_SERIES, record.bBildserie != 0 ? 1 : 0);
    m_swatch.SetColor(record.crTransparent);
}

void CDlgCodecs::FillVideoControls(const CODECS_DATEN& record)
{
    SetDlgItemText(IDC_BITRATE, platform::FormatFixed(record.dBitrate, 2));
    CheckDlgButton(IDC_PROGRESSIVE, record.bProgressiv != 0 ? 1 : 0);
    CheckDlgButton(IDC_FAST, record.bSchnell != 0 ? 1 : 0);
    ShowDlgItem(IDC_FAST, false);

    FillValueBox(
        ComboBox(IDC_LEVEL), g_h264Levels, [](const H264_LEVEL& level) { return level.nLevel; }, record.nLevel,
        kFallbackLevel);
    ShowDlgItem(IDC_LEVEL, false);
    ShowDlgItem(IDC_STATIC_LEVEL, false);

    auto modeValue = [](const RATE_MODE& mode) { return mode.nModus; };
    FillValueBox(ComboBox(IDC_MODE_143), g_rateModes143, modeValue, record.nModus, mode143::kFallback);
    ShowDlgItem(IDC_MODE_143, false);
    ShowDlgItem(IDC_STATIC_MODUS, false);
    FillValueBox(ComboBox(IDC_MODE_144), g_rateModes144, modeValue, record.nModus, -1);

    SetDlgItemText(IDC_CRF_144, platform::FormatInt(record.cCRF));
    const bool webm = KeywordEquals(GetDlgItemText(IDC_EXTENSION), u"webm");
    if (webm) {
        UpdateModeFields();
    }
    for (int nID :
         {IDC_MODE_144, static_cast<int>(IDC_STATIC_MODUS_EX), IDC_CRF_144, static_cast<int>(IDC_STATIC_QUALITAET)}) {
        ShowDlgItem(nID, webm);
    }

    SetDlgItemText(IDC_CRF_143, platform::FormatInt(record.cCRF));
    SetDlgItemText(IDC_QMIN, platform::FormatInt(record.cQMin));
    SetDlgItemText(IDC_QMAX, platform::FormatInt(record.cQMax));
}

void CDlgCodecs::UpdateCodecVisibility()
{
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
    if (PanelHasControl(panel, IDC_VIDEO_CODEC)) {
        values.codecNames.insert(IDC_VIDEO_CODEC, CodecNameAt(m_pVideoCodecs, GetCurSel(IDC_VIDEO_CODEC)));
    }
    if (PanelHasControl(panel, IDC_AUDIO_CODEC)) {
        values.codecNames.insert(IDC_AUDIO_CODEC, CodecNameAt(m_pAudioCodecs, GetCurSel(IDC_AUDIO_CODEC)));
    }
    if (PanelHasControl(panel, IDC_TRANSPARENT)) {
        values.crTransparent = m_swatch.GetColor();
    }
    return values;
}

bool CDlgCodecs::ReadPanel(CODECS_DATEN& record) const
{
    QString refusal;
    if (!RecordFromPanel(Values(), GetCurSel(IDC_VIDEO_CODEC), GetCurSel(IDC_AUDIO_CODEC), record, &refusal)) {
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
    if (nID == IDC_VIDEO_CODEC) {
        entry = CodecListEntry(m_pVideoCodecs, index);
    } else if (nID == IDC_AUDIO_CODEC) {
        entry = CodecListEntry(m_pAudioCodecs, index);
    } else if (nID == IDC_MODE_144 && index >= 0) {
        for (const RATE_MODE& mode : g_rateModes144) {
            if (mode.nModus == SelectedValue(IDC_MODE_144)) {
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
