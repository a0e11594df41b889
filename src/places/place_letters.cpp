// The letters of the place list's names as its search folds them, taken from GLib's folding, which
// libgeonames' own search used: the upper- and lower-case forms of each letter, its lower-case form (the
// composed one, "ä") and its plain form, the ASCII letters GLib writes for it ("a"; "æ" "ae", "ø" "oe").
// A letter GLib has no ASCII for ("ð", Cyrillic ones) stands for itself in both.
#include "places/place_words.h"

#include <algorithm>
#include <iterator>

namespace qv {

namespace {

struct FoldedLetter {
  std::string_view letters;  // every form the letter is typed in, upper and lower case
  std::string_view lower;
  std::string_view plain;
};

constexpr FoldedLetter LETTERS[] = {
    {"Àà", "à", "a"}, {"Áá", "á", "a"}, {"Ââ", "â", "a"}, {"Ãã", "ã", "a"},
    {"Ää", "ä", "a"}, {"Åå", "å", "a"}, {"Ææ", "æ", "ae"}, {"Çç", "ç", "c"},
    {"Èè", "è", "e"}, {"Éé", "é", "e"}, {"Êê", "ê", "e"}, {"Ëë", "ë", "e"},
    {"Ìì", "ì", "i"}, {"Íí", "í", "i"}, {"Îî", "î", "i"}, {"Ïï", "ï", "i"},
    {"Ðð", "ð", "ð"}, {"Ññ", "ñ", "n"}, {"Òò", "ò", "o"}, {"Óó", "ó", "o"},
    {"Ôô", "ô", "o"}, {"Õõ", "õ", "o"}, {"Öö", "ö", "o"}, {"Øø", "ø", "oe"},
    {"Ùù", "ù", "u"}, {"Úú", "ú", "u"}, {"Ûû", "û", "u"}, {"Üü", "ü", "u"},
    {"Ýý", "ý", "y"}, {"Þþ", "þ", "þ"}, {"ß", "ss", "ss"}, {"ÿŸ", "ÿ", "y"},
    {"Āā", "ā", "a"}, {"Ăă", "ă", "a"}, {"Ąą", "ą", "a"}, {"Ćć", "ć", "c"},
    {"Ĉĉ", "ĉ", "c"}, {"Ċċ", "ċ", "c"}, {"Čč", "č", "c"}, {"Ďď", "ď", "d"},
    {"Đđ", "đ", "đ"}, {"Ēē", "ē", "e"}, {"Ĕĕ", "ĕ", "e"}, {"Ėė", "ė", "e"},
    {"Ęę", "ę", "e"}, {"Ěě", "ě", "e"}, {"Ĝĝ", "ĝ", "g"}, {"Ğğ", "ğ", "g"},
    {"Ġġ", "ġ", "g"}, {"Ģģ", "ģ", "g"}, {"Ĥĥ", "ĥ", "h"}, {"Ħħ", "ħ", "ħ"},
    {"Ĩĩ", "ĩ", "i"}, {"Īī", "ī", "i"}, {"Ĭĭ", "ĭ", "i"}, {"Įį", "į", "i"},
    {"İı", "i", "i"}, {"Ĳĳ", "ij", "ij"}, {"Ĵĵ", "ĵ", "j"}, {"Ķķ", "ķ", "k"},
    {"Ĺĺ", "ĺ", "l"}, {"Ļļ", "ļ", "l"}, {"Ľľ", "ľ", "l"}, {"Ŀŀ", "l·", "l·"},
    {"Łł", "ł", "l"}, {"Ńń", "ń", "n"}, {"Ņņ", "ņ", "n"}, {"Ňň", "ň", "n"},
    {"ŉ", "ʼn", "ʼn"}, {"Ŋŋ", "ŋ", "ŋ"}, {"Ōō", "ō", "o"}, {"Ŏŏ", "ŏ", "o"},
    {"Őő", "ő", "o"}, {"Œœ", "œ", "oe"}, {"Ŕŕ", "ŕ", "r"}, {"Ŗŗ", "ŗ", "r"},
    {"Řř", "ř", "r"}, {"Śś", "ś", "s"}, {"Ŝŝ", "ŝ", "s"}, {"Şş", "ş", "s"},
    {"Šš", "š", "s"}, {"Ţţ", "ţ", "t"}, {"Ťť", "ť", "t"}, {"Ŧŧ", "ŧ", "ŧ"},
    {"Ũũ", "ũ", "u"}, {"Ūū", "ū", "u"}, {"Ŭŭ", "ŭ", "u"}, {"Ůů", "ů", "u"},
    {"Űű", "ű", "u"}, {"Ųų", "ų", "u"}, {"Ŵŵ", "ŵ", "w"}, {"Ŷŷ", "ŷ", "y"},
    {"Źź", "ź", "z"}, {"Żż", "ż", "z"}, {"Žž", "ž", "z"}, {"ſ", "s", "s"},
    {"Ǝǝ", "ǝ", "ǝ"}, {"Əə", "ə", "ə"}, {"Ơơ", "ơ", "o"}, {"Ưư", "ư", "u"},
    {"Șș", "ș", "s"}, {"Țț", "ț", "t"}, {"Дд", "д", "д"}, {"Зз", "з", "з"},
    {"Мм", "м", "м"}, {"Нн", "н", "н"}, {"Оо", "о", "о"}, {"Уу", "у", "у"},
    {"Ḏḏ", "ḏ", "d"}, {"Ḑḑ", "ḑ", "d"}, {"Ḥḥ", "ḥ", "h"}, {"Ḩḩ", "ḩ", "h"},
    {"Ṅṅ", "ṅ", "n"}, {"Ṟṟ", "ṟ", "r"}, {"Ṣṣ", "ṣ", "s"}, {"Ṭṭ", "ṭ", "t"},
    {"Ẕẕ", "ẕ", "z"}, {"Ạạ", "ạ", "a"}, {"Ảả", "ả", "a"}, {"Ấấ", "ấ", "a"},
    {"Ầầ", "ầ", "a"}, {"Ẩẩ", "ẩ", "a"}, {"Ậậ", "ậ", "a"}, {"Ắắ", "ắ", "a"},
    {"Ằằ", "ằ", "a"}, {"Ẵẵ", "ẵ", "a"}, {"Ếế", "ế", "e"}, {"Ềề", "ề", "e"},
    {"Ệệ", "ệ", "e"}, {"Ỉỉ", "ỉ", "i"}, {"Ịị", "ị", "i"}, {"Ọọ", "ọ", "o"},
    {"Ỏỏ", "ỏ", "o"}, {"Ốố", "ố", "o"}, {"Ồồ", "ồ", "o"}, {"Ổổ", "ổ", "o"},
    {"Ộộ", "ộ", "o"}, {"Ớớ", "ớ", "o"}, {"Ờờ", "ờ", "o"}, {"Ủủ", "ủ", "u"},
    {"Ứứ", "ứ", "u"}, {"Ừừ", "ừ", "u"}, {"Ỳỳ", "ỳ", "y"}, {"Ỹỹ", "ỹ", "y"},
};

}  // namespace

std::optional<LetterFolds> foldedLetter(std::string_view letter) {
  const auto found = std::find_if(std::begin(LETTERS), std::end(LETTERS), [&](const FoldedLetter& entry) {
    for (std::size_t i = 0; i < entry.letters.size();) {
      const std::size_t size = utf8Length(entry.letters[i]);
      if (entry.letters.substr(i, size) == letter) return true;
      i += size;
    }
    return false;
  });
  if (found == std::end(LETTERS)) return std::nullopt;
  return LetterFolds{found->lower, found->plain};
}

}  // namespace qv
