#pragma once

// Control ids of the codec settings panels, as PanelValues holds them. Which template has which control
// is told by PanelHasControl (PanelValuesFromRecord.h).
namespace panelctl {

inline constexpr int kCodec = 1022;        // edit: codec keyword (109, 143)
inline constexpr int kExtension = 1023;    // edit: output extension (all)
inline constexpr int kVideo = 2028;        // check box (109, 143)
inline constexpr int kAudio = 2029;        // check box (109, 143)
inline constexpr int kWidth = 2026;        // edit (all)
inline constexpr int kHeight = 2027;       // edit (all)
inline constexpr int kBitrate = 2018;      // edit (all)
inline constexpr int kFramerate = 2019;    // edit (all)
inline constexpr int kProgressive = 2014;  // check box (109; hidden in 143)
inline constexpr int kLevel = 1059;        // drop-down list of H.264 levels (109)
inline constexpr int kFast = 1065;         // check box "Schnelle Konvertierung" (109)
inline constexpr int kMode143 = 1068;      // drop-down list of the panel-143 rate modes
inline constexpr int kCrf143 = 1069;       // edit (143)
inline constexpr int kQMin = 1070;         // edit (143)
inline constexpr int kQMax = 1071;         // edit (143)
inline constexpr int kVideoCodec = 3000;   // drop-down list of the video codec list (144)
inline constexpr int kMode144 = 2101;      // drop-down list of the panel-144 rate modes
inline constexpr int kCrf144 = 2100;       // edit (144)
inline constexpr int kAudioCodec = 3001;   // drop-down list of the audio codec list (144)
inline constexpr int kImageSeries = 1078;  // check box "Eingabedatei ist eine Bildserie" (109, 144)
inline constexpr int kTransparent = 1077;  // colour swatch (109, 144)
inline constexpr int kAudioBitrate = 2020; // edit (all)
inline constexpr int kSamplerate = 2021;   // edit (all)
inline constexpr int kAudioAc3 = 1066;     // radio button "AC-3" (109)
inline constexpr int kAudioAac = 1067;     // radio button "AAC (LC) [Flash]" (109)
inline constexpr int kFrameCount = 2022;   // edit (all)
inline constexpr int kStart = 2023;        // edit (all)
inline constexpr int kLength = 2024;       // edit (all)

} // namespace panelctl
