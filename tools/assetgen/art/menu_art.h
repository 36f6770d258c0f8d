// The menu's pictures: the scrolling background, the panels and dialogs in one gold-rimmed frame
// style, the logo, the options widgets, the help pages, the level selection's frame and stamp,
// the players list, the controls pages and key cap, and the pack cards.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "assetgen/art/art_registry.h"
#include "assetgen/art/canvas.h"
#include "assetgen/image.h"

namespace vantrel::assetgen {

// The menu's palette: the in-game panels' gold rim and slate-blue body, over a warm terracotta
// background.
namespace menu_colours {
inline const Rgb kRim = Rgb::Hex(0xE8B040);
inline const Rgb kBody = Rgb::Hex(0x405878);
inline const Rgb kWell = Rgb::Hex(0x1E2C46);  // recessed places: wells, fields, the preview box
inline const Rgb kText = Rgb::Hex(0xFFF4DC);  // labels
inline const Rgb kHeading = Rgb::Hex(0xFFC848);
inline const Rgb kInk = Rgb::Hex(0x141C34);  // outlines of lettering
}  // namespace menu_colours

// The table of path -> drawer for every menu picture.
const std::vector<PictureArt>& MenuPictureArt();

// Painters shared by the menu's pictures (all in the canvas's own pixels).
// A framed panel filling the canvas: the in-game panels' frame, its body `rim` pixels in from the
// picture's edge, and a darker title band of `header` pixels under the top rim when header > 0
// (where the game writes the title).
void PaintMenuPanel(cairo_t* cr, double width, double height, double rim, double radius,
                    double header);
// A recessed well, dark, for text and lists.
void PaintMenuWell(cairo_t* cr, double x, double y, double w, double h, double radius);

// Scrolling background tile; it repeats in both directions without a seam.
Image DrawMenuBackground(int width, int height);
// Panels for the game's screens: title band at the top, the rest of the body plain.
Image DrawMenuPanel(int width, int height);
// The frame round the 400 by 300 level preview box, `border` pixels wide.
Image DrawPreviewFrame(int width, int height);
// The key cap on rows 110 to 142, centred across (the game writes the key's name on row 130).
Image DrawKeyCap(int width, int height);

// A pack's card for the level selection: its name on a ribbon over a scene of `world`; kids
// packs get a green ribbon, standard packs a red one.
Image DrawPackCard(std::string_view name, int number, bool kids, int world, int width, int height);
// The card of a pack of the player's own, made in the editor: a blue ribbon left empty for the
// name the menu writes on it.
Image DrawOwnPackCard(int width, int height);

// The main screen's logo: the start-up title between the hero and a mummy chasing him.
Image DrawMenuLogo(int width, int height);

// The help pages (0, 1 and the last, the credits) and the controls screen's three label pages.
Image DrawHelpPage(int page, int width, int height);
Image DrawControlsLabels(int width, int height);
Image DrawJoystickLabels(int width, int height);
Image DrawMouseHelp(int width, int height);
// The level editor's one-page guide to its keys, mouse and controller.
Image DrawEditorHelp(int width, int height);

// The face used by the menu's labels, loaded once for the run (null when the font is missing).
cairo_font_face_t* MenuFace(const char* file);

}  // namespace vantrel::assetgen
