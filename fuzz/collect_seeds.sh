#!/usr/bin/env bash
# Seeds each reader's corpus from a demo edition's app folder (content/ as copied into the build,
# with the pictures and sounds the asset tool made):  collect_seeds.sh APP_FOLDER CORPUS_FOLDER
# Files are picked by name, the way the demo edition names them; a file already in a corpus is
# not copied again. Nothing here is committed: the corpora live in the fuzzing build folder.
set -euo pipefail
app="$1"
out="$2"

# reader  find-arguments
seed() {
  local reader="$1"; shift
  mkdir -p "$out/$reader"
  find "$app" -type f "$@" -size -64k -print0 | head -z -n 200 |
    while IFS= read -r -d '' f; do
      cp -n "$f" "$out/$reader/$(printf '%s' "$f" | md5sum | cut -c1-16)" 2>/dev/null || true
    done
}

seed object_header          -path '*/Info/*' -iname '*.txt' -exec sh -c 'head -c 200 "$1" | grep -qi "^[a-z]*\r\?$" && [ "$(basename "$(dirname "$1")")" = "$(basename "$1" .txt)" ]' _ {} \;
seed object_data            -iname '*data.txt' ! -iname 'shooterdata.txt' ! -iname 'pendata.txt' ! -iname 'stampdata.txt'
seed scroll_menu            -iname '*data.txt' -path '*menu*'
seed screen_data            -iname 'data.txt' -path '*/screens/*'
seed states                 -iname '*states.txt' ! -iname 'global*'
seed animation              -iname '*anim.txt'
seed frames                 -iname '*frames.txt'
seed regions                -iname '*regions.txt'
seed sounds                 -iname '*sounds.txt'
seed script_list            -iname '*scripts.txt' ! -iname 'global*'
seed script                 -iname '*click*.txt'
seed children               -iname '*children*.txt'
seed cell_file              -iname 'cells*.txt'
seed formations             -iname shooterdata.txt
seed shooter_cell_list      -iname celllist.txt
seed pen_data               \( -iname 'PenData.txt' -o -iname 'StampData.txt' \)
seed painting               -iname '*.bmp' -size -8k
seed question_list          -iname 'questionlist.txt'
seed question_sound_list    -iname 'question*list.txt'
seed pie_menu_children      -iname 'piemenuchildren*.txt'
seed settings               -maxdepth 1 -iname '*.txt'
seed global_sound_states    -iname 'globalsoundstates.txt'
seed global_script_states   -iname 'globalscriptstates.txt'
seed global_pictures        -iname 'globalpictures.txt'
seed global_objects         -iname 'globalgameobjects.txt'
seed global_hotspot_objects -iname 'globalhotspotobjects.txt'
seed screen_list            -iname 'screens.txt'
seed time_to_load           -iname 'TimeToLoad.txt'
seed save_file              -iname 'userdata*.txt'
seed help_flags             -iname 'HelpSys.txt'
seed user_actions           -iname '*.txt' -path '*actions*'
seed bitmap                 -iname '*.bmp' -size -8k
seed photo                  \( -iname '*.bmp' -o -iname '*.png' -o -iname '*.jpg' \) -size -8k
seed sound                  \( -iname '*.wma' -o -iname '*.wav' \) -size -32k
seed puzzle_file            -iname '*puzzle*.txt' -path '*/board/*'
