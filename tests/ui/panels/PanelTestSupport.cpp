// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/panels/PanelTestSupport.h"

#include "common/platform/StringTable.h"
#include "common/ui/ResourceTables.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/settings/AppSettings.h"
#include "resources/dialogs/MainResources.h"
#include "resources/strings/MainStrings.h"

#include <QStringList>
#include <QToolTip>

void PanelTest::SetUp()
{
    // An ASSERT here stops the test before the settings path is redirected, so nothing is written
    // outside the temporary folder.
    ASSERT_TRUE(m_dir.isValid());
    platform::InstallStringTable(MainStringTable());
    ui::InstallResourceTables(MainResourceTables());
    // The previous path is kept so TearDown can put it back; each test then reads and writes only
    // its own Kestrix.ini.
    m_previousSettings = SettingsFilePath();
    SetSettingsFilePath(m_dir.filePath(QStringLiteral("Kestrix.ini")));
    // 1000x300 holds kPlaceholder (10,20,900,220), which reaches x 910 and y 240.
    m_host.resize(1000, 300);
    // The host is shown so that panels placed in it can report isVisible() true.
    m_host.show();
}

void PanelTest::TearDown()
{
    // A tooltip is application-wide and could stay up past the test that raised it.
    QToolTip::hideText();
    // This undoes SetUp in reverse, with empty resource tables installed last; the string table
    // installed in SetUp is left in place.
    SetSettingsFilePath(m_previousSettings);
    ui::InstallResourceTables(ui::ResourceTables{});
}

const CODECS_DATEN& PanelTest::Builtin(int row)
{
    // Same 1-based mapping as the table's rows: Builtin(1) is element 0.
    return BuiltinProfiles()[static_cast<std::size_t>(row - 1)];
}

// Builds one "name=value" line per field and joins them with newlines, so a failed comparison of
// two descriptions points at the line that differs. Text fields go through TextOf. The colour is
// written as six zero-padded lowercase hex digits, so 0x00FF00 becomes "00ff00". Codec lists
// appear only as "lists=1" or "lists=0", depending on whether the video list pointer is set.
QString DescribeRecord(const CODECS_DATEN& r)
{
    QStringList f;
    f << QStringLiteral("szName=%1").arg(TextOf(r.szName)) << QStringLiteral("bIntern=%1").arg(r.bIntern)
      << QStringLiteral("nDialog=%1").arg(r.nDialog) << QStringLiteral("szCodec=%1").arg(TextOf(r.szCodec))
      << QStringLiteral("szExt=%1").arg(TextOf(r.szExt)) << QStringLiteral("nBreite=%1").arg(r.nBreite)
      << QStringLiteral("nHoehe=%1").arg(r.nHoehe) << QStringLiteral("dBitrate=%1").arg(r.dBitrate)
      << QStringLiteral("dFramerate=%1").arg(r.dFramerate) << QStringLiteral("bProgressiv=%1").arg(r.bProgressiv)
      << QStringLiteral("dAudioBitrate=%1").arg(r.dAudioBitrate) << QStringLiteral("dSamplerate=%1").arg(r.dSamplerate)
      << QStringLiteral("bVideo=%1").arg(r.bVideo) << QStringLiteral("bAudio=%1").arg(r.bAudio)
      << QStringLiteral("nFrameanzahl=%1").arg(r.nFrameanzahl)
      << QStringLiteral("nStartposition=%1").arg(r.nStartposition) << QStringLiteral("nLaenge=%1").arg(r.nLaenge)
      << QStringLiteral("nLevel=%1").arg(r.nLevel) << QStringLiteral("nFlags=%1").arg(r.nFlags)
      << QStringLiteral("bSchnell=%1").arg(r.bSchnell) << QStringLiteral("cAudioTyp=%1").arg(r.cAudioTyp)
      << QStringLiteral("nModus=%1").arg(r.nModus) << QStringLiteral("cCRF=%1").arg(r.cCRF)
      << QStringLiteral("cQMin=%1").arg(r.cQMin) << QStringLiteral("cQMax=%1").arg(r.cQMax)
      << QStringLiteral("crTransparent=%1").arg(r.crTransparent, 6, 16, QLatin1Char('0'))
      << QStringLiteral("bBildserie=%1").arg(r.bBildserie)
      << QStringLiteral("lists=%1").arg(r.pVideoCodecs != nullptr ? 1 : 0)
      << QStringLiteral("cVideoCodec=%1").arg(r.cVideoCodec) << QStringLiteral("cAudioCodec=%1").arg(r.cAudioCodec)
      << QStringLiteral("nGruppe=%1").arg(r.nGruppe);
    return f.join(u'\n');
}
