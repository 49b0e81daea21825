/*
 * Holds one long text of drawing rules, each pairing a sprite name pattern with a drawing word and
 * options such as mark, texture, style and alpha. The drawing words are those SpritePainter::Paint
 * branches on, so a word it doesn't know ends up as the placeholder picture. Narrow patterns stand
 * above the broader ones that cover the same names: Item_TimeBomb_{c}* comes before
 * Item_TimeBomb*, and Item_* closes the pieces. Keep that order when adding a rule, and put new
 * names above their family's closing wildcard. The text is constant and is reached through
 * Rules().
 */
#include "art/SpriteCatalogue.h"

namespace art {
namespace {

// The game's sprite names and plain shapes, one rule a line (SpriteRules syntax). Colours come from the six piece
// colours where a name carries one.
constexpr std::string_view kCatalogue = R"(
# Pieces: one gem per colour, each colour its own outline; special pieces carry a white mark.
Item_Normal_{c}*        gem {c}
Item_LineX_{c}*         gem {c} mark=line_x
Item_LineY_{c}*         gem {c} mark=line_y
Item_LineC_{c}*         gem {c} mark=cross
Item_Bomb_{c}*          gem {c} mark=bomb
Item_Butterfly_{c}*     gem {c} mark=butterfly
Item_Chameleon_{c}*     gem {c} mark=dots
Item_JellyMon_{c}*      circle {c} mark=dots
Item_Rainbow*           rainbow
Item_Ghost*             circle #e8e8ff mark=dots
Item_BonusBomb*         gem white mark=bomb
Item_BonusCross*        gem white mark=cross
Item_BonusLine*         gem white mark=line_x
Item_Donut*             icon #f48fb1 mark=donut
Item_Spiral*            spiral #b9b4d6
Item_TimeBomb_{c}*      timebomb {c}
Item_TimeBomb*          timebomb #8a8fa0
Item_Mystery*           star #b070ff
Item_Key*               icon #f5c542 mark=key
Item_Food*              circle #ff8a65
Item_JellyBear*         circle #ff5c8a mark=dots
Item_{c}*               gem {c}
Item_*                  gem grey
# Cell layers: tinted tiles; a defence level in the name shows as pips.
Panel_Default_0*        tile #2b3654
Panel_Default_1*        tile #34416a
Panel_Default*          tile #2b3654
Panel_Fixed*            tile #5a5a66 texture=grid
Panel_Bread_{n}*        tile #c98f4e texture=dots
Panel_Bread*            tile #c98f4e texture=dots
Panel_IceCage_{n}*      cage #9fd8f5 texture=frost
Panel_IceCage*          cage #9fd8f5 texture=frost
Panel_LollyCage_{n}*    cage #f06fa8 texture=bars
Panel_LollyCage*        cage #f06fa8 texture=bars
Panel_Wafer_{n}*        tile #e0b878 texture=grid
Panel_Wafer*            tile #e0b878 texture=grid
Panel_Cracker_{c}*      tile {c} texture=stripes
Panel_Jam*              tile #b0306a texture=waves alpha=0.6
Panel_IceCreamCreator*  star #fff0d8
Panel_IceCream_{n}*     tile #fff0d8 texture=waves
Panel_IceCream*         tile #fff0d8 texture=waves
Panel_Creator*          tile #3f7f5f texture=ring
Panel_Warp*             arrow #7fdfff
Panel_MagicColor*       rainbow
Panel_Ring_{c}*         ring {c}
Panel_ConveyerBelt_Corner* belt #5c5f73 mark=corner
Panel_ConveyerBelt*     belt #5c5f73
Panel_Cake*             tile #f3c6a5 texture=dots
Panel_Stele*            tile #8d8d99 texture=checker
Panel_S_Tree*           tile #4e9a4e texture=dots
Panel_JewelTree*        tile #2e7d5b texture=ring
Panel_Bottle*           tile #8fd3c8 texture=bars alpha=0.8
Panel_*                 tile #808080 texture=checker
# Effects.
Effect_Line_{c}*        beam {c}
Effect_Line*            beam white
Effect_Glow_{c}*        glow {c}
Effect_*                glow white
# Interface boxes (nine-slice).
UI_Panel_Popup*         panel #fff3dc style=popup
UI_Panel_Title*         ribbon #e5533d
UI_Panel_Dark*          panel #10142ab0 style=flat
UI_Panel_Light*         panel #fffaf0 style=inset
UI_Panel_Bar*           panel #3a4a8c style=bar
UI_Field*               panel #ffffff style=field
UI_Dimmer*              square white
UI_White*               square white
UI_Panel*               panel #26304a
UI_Bar*                 panel #1b2236
# Buttons.
UI_Button_Green*        button #43a047
UI_Button_Blue*         button #1e88e5
UI_Button_Red*          button #e53935
UI_Button_Yellow*       button #fbc02d
UI_Button_Purple*       button #8e24aa
UI_Button_Grey*         button #9e9e9e
UI_Button_Gray*         button #9e9e9e
UI_Button_Close*        roundbutton #e53935 mark=close
UI_Button_Round*        roundbutton #f0a030
UI_Button*              button #f0a030
# Icons.
UI_Icon_Gold*           icon #ffc107 mark=gold
UI_Icon_Jewel*          icon #ec407a mark=jewel
UI_Icon_Star*           icon #ffca28 mark=star
UI_Icon_Heart*          icon #ef3b5d mark=heart
UI_Icon_Settings*       icon #90a4ae mark=settings
UI_Icon_Sound*          icon #4fc3f7 mark=sound
UI_Icon_Music*          icon #7e57c2 mark=music
UI_Icon_Mute*           icon #90a4ae mark=mute
UI_Icon_Lock*           icon #ffb300 mark=lock
UI_Icon_Play*           icon #66bb6a mark=play
UI_Icon_Pause*          icon #4fc3f7 mark=pause
UI_Icon_Back*           icon #4fc3f7 mark=back
UI_Icon_Plus*           icon #66bb6a mark=plus
UI_Icon_Shop*           icon #ff7043 mark=shop
UI_Icon_Gift*           icon #ec407a mark=gift
UI_Icon_Mail*           icon #fff3e0 mark=mail
UI_Icon_Info*           icon #42a5f5 mark=info
UI_Icon_Trophy*         icon #ffc107 mark=trophy
UI_Icon_Cloud*          icon #90caf9 mark=cloud
UI_Icon_Language*       icon #26a69a mark=language
UI_Icon_Moves*          icon #29b6f6 mark=moves
UI_Icon_Hammer*         icon #b0bec5 mark=hammer
UI_Icon_CrossBomb*      icon #37334a mark=crossbomb
UI_Icon_ColorThunder*   icon #ffeb3b mark=colorthunder
UI_Icon_Truck*          icon #ef5350 mark=truck
UI_Icon_Video*          icon #ab47bc mark=video
UI_Icon_Chat*           icon #ffffff mark=chat
UI_Icon_Send*           icon #4fc3f7 mark=send
# Stars, marks, gauges.
UI_Star_On*             icon #ffc107 mark=star_on
UI_Star_Off*            icon #9e9e9e mark=star_off
UI_Check_On*            icon #43a047 mark=check_on
UI_Check_Off*           icon #ffffff mark=check_off
UI_Toggle_On*           icon #66bb6a mark=toggle_on
UI_Toggle_Off*          icon #b0b6c3 mark=toggle_off
UI_Badge_Red*           icon #e53935 mark=badge
UI_Badge_New*           icon #ff7043 mark=new
UI_Gauge_Back*          panel #242a44 style=track
UI_Gauge_Fill*          panel #7ed957 style=pill
UI_Gauge_Round*         icon #ffffff mark=disc
UI_ScrollBar*           panel #00000060 style=track
UI_ScrollThumb*         panel #e8ecf6 style=pill
# Flags, title and logos, backdrops.
UI_Flag_{n}*            flag
UI_Logo_Publisher*      logo #5e35b1 mark=publisher
UI_Logo_Developer*      logo #1e3a5f mark=developer
UI_Title*               panel #6a3fa0 style=title
UI_Background_{n}*      backdrop
UI_*                    panel #404658
# World map.
Map_Ground_{n}*         ground
Map_Tree_{n}*           tree
Map_Rock*               scenery mark=rock
Map_Cloud*              scenery mark=cloud
Map_House*              scenery mark=house
Map_Flower*             scenery mark=flower
Map_Road*               scenery mark=road
Map_Node_Open*          node mark=open
Map_Node_Locked*        node mark=locked
Map_Node_Current*       node mark=current
Map_GoldBox*            scenery mark=goldbox
# Plain shapes, tinted by the renderer's colour.
square                  square white
circle                  circle white
ring                    ring white
glow                    glow white
beam                    beam white
arrow                   arrow white
star                    star white
)";

}  // namespace

// Returns a view of the text itself, with no copy or parsing. The literal has static storage, so
// the view stays valid for the whole run and callers need not free or keep anything. The text
// starts with a line break and contains heading lines that begin with #, so a reader of it meets
// blank and heading lines as well as rules. Options must match what the painters compare against:
// style=popup selects a branch in WidgetPainter::Panel, while UI_Panel* gives no style and gets
// that method's final, plain look. Likewise mark=close is the one mark that RoundButton draws.
std::string_view SpriteCatalogue::Rules() { return kCatalogue; }

}  // namespace art
