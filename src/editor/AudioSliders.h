#pragma once
// The slider groups of the sound and music pickers: Min 0, Max 10, page 1, three
// marks below each.
#include "editor/SelAudio.h"

namespace zev {

// clang-format off
//                                         field                slider     group        caption     labels below the slider             marks                     scale offset
inline constexpr TAudioSlider kFadeInSlider{TAudioField::FadeIn,  "Slider1", "GroupBox1", "淡入时间", {"Label1", "Label2", "Label3"},    {"关", "5秒", "10秒"},     1000, 0};
inline constexpr TAudioSlider kVolumeSlider{TAudioField::Volume,  "Slider2", "GroupBox2", "音量",     {"Label4", "Label5", "Label6"},    {"0%", "50%", "100%"},     10,   0};
inline constexpr TAudioSlider kTempoSlider{TAudioField::Tempo,    "Slider3", "GroupBox3", "节奏",     {"Label7", "Label8", "Label9"},    {"50%", "100%", "150%"},   10,   50};
inline constexpr TAudioSlider kBalanceSlider{TAudioField::Balance, "Slider4", "GroupBox4", "左右平衡", {"Label10", "Label11", "Label12"}, {"左边", "中间", "右边"}, 10,   0};
// clang-format on

// The volume, tempo or balance field of a sound or music record; FadeIn is the
// music's own and answered by the music picker.
int32_t& AudioRefField(TNoxAudioRef& record, TAudioField field);

} // namespace zev
