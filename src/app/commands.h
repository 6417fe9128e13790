/*
 * Gives each command a fixed integer, so that the places that offer a command and the code that
 * carries it out can name the same one. The constants are inline constexpr, so the header can be
 * included in many source files without duplicate definitions. The values are all distinct, and a
 * new command needs a number that is not used here yet.
 */
#pragma once

// Command numbers of the ribbon, menus and accelerators.
namespace bitquill::command {

inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditSelectAll = 57642;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kWindowNew = 57648;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kViewCaptionBar = 221;
inline constexpr int kViewPreview = 32900;
inline constexpr int kWindowManager = 131;
inline constexpr int kZoomIn = 32779;
inline constexpr int kZoomOut = 32781;
inline constexpr int kZoomFit = 32785;
inline constexpr int kZoom100 = 32786;
// The list is not sorted by value: 32771 comes after 32786 here, so look through all of it before
// taking a number.
inline constexpr int kCaptureFont = 32771;
inline constexpr int kExportFont = 32790;
inline constexpr int kImportFont = 32791;
inline constexpr int kSaveBitmap = 32792;
inline constexpr int kLoadBitmap = 32793;
// From here to the end the values run from 32795 to 32805 without a gap.
inline constexpr int kFontSettings = 32795;
inline constexpr int kTransformGlyphs = 32796;
inline constexpr int kViewBaseline = 32797;
inline constexpr int kCharacters = 32798;
inline constexpr int kGoToCharacter = 32799;
inline constexpr int kMergeFont = 32800;
inline constexpr int kEditPasteScaled = 32801;
inline constexpr int kEditDelete = 32802;
inline constexpr int kViewGlyphPanel = 32803;
inline constexpr int kNextPane = 32804;
inline constexpr int kViewGuides = 32805;

}  // namespace bitquill::command
