#pragma once
// Pickers run on a command dialog's working values. A picker, or a record it holds,
// has one field for each working value it edits and often one for the working text;
// a table pairs them once:
//   constexpr TPickerFields<TFormSelFace, 1> kFace{&TFormSelFace::FileName, {{{&TFormSelFace::FaceIndex, FaceIndex}}}};
// Put copies the values into the fields before the picker runs, Take copies the
// fields back after its OK (RunPicker does both around the run), and the same table
// takes the values from any record of that type (a database setting).
#include "EvCmdDecl.h"

#include "ZEV_RT/ND_System.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zev {

// A field of a record standing for working value Value.
template <class R>
struct TPickerField {
    int32_t R::*Field;
    int Value;
};

template <class R, size_t N>
struct TPickerFields {
    std::string R::*Text = nullptr; // the working text's field; null: none
    std::array<TPickerField<R>, N> Values = {};

    // The working text and values into the record's fields.
    void Put(const TFormEvCmdDecl& dialog, R& record) const {
        if (Text) record.*Text = dialog.Text;
        for (const TPickerField<R>& f : Values) record.*(f.Field) = dialog.Values[size_t(f.Value)];
    }
    // The record's fields into the working text and values.
    void Take(TFormEvCmdDecl& dialog, const R& record) const {
        if (Text) dialog.Text = record.*Text;
        for (const TPickerField<R>& f : Values) dialog.Values[size_t(f.Value)] = record.*(f.Field);
    }
};

// Runs Picker on the dialog's values through the fields of Record (the picker itself
// or a record it holds): the values put in, the picker shown, and on its OK the
// fields taken back. Answers whether the picker was confirmed.
template <class P, class R, size_t N>
bool RunPicker(P& picker, R& record, TFormEvCmdDecl& dialog, const TPickerFields<R, N>& fields) {
    fields.Put(dialog, record);
    if (picker.ShowModal() != mrOk) return false;
    fields.Take(dialog, record);
    return true;
}
template <class P, size_t N>
bool RunPicker(P& picker, TFormEvCmdDecl& dialog, const TPickerFields<P, N>& fields) {
    return RunPicker(picker, picker, dialog, fields);
}

// A music (name, fade-in, volume, tempo, balance) held in the working text and the
// four working values from FadeIn on, in that order.
constexpr TPickerFields<TNoxMusic, 4> MusicFields(int fadeIn) {
    return {&TNoxMusic::Name,
            {{{&TNoxMusic::FadeIn, fadeIn},
              {&TNoxMusic::Volume, fadeIn + 1},
              {&TNoxMusic::Tempo, fadeIn + 2},
              {&TNoxMusic::Balance, fadeIn + 3}}}};
}
// A sound (name, volume, tempo, balance) held in the working text and the three
// working values from Volume on.
constexpr TPickerFields<TNoxSound, 3> SoundFields(int volume) {
    return {&TNoxSound::Name,
            {{{&TNoxSound::Volume, volume}, {&TNoxSound::Tempo, volume + 1}, {&TNoxSound::Balance, volume + 2}}}};
}

} // namespace zev
