# bash completion for namorex; its options are checked against --help.

# The journals not undone yet, newest first, by name (--undo takes a name
# for the journal of that name in the journal folder).
_namorex_journals() {
  local state="${XDG_STATE_HOME:-}" journal
  [[ "$state" == /* ]] || state="$HOME/.local/state"
  local -a names=()
  for journal in "$state"/namorex/journal/*.jsonl; do
    [[ -f "$journal" ]] && names=("${journal##*/}" "${names[@]}")
  done
  printf '%s\n' "${names[@]}"
}

_namorex() {
  local cur prev word undo=
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD-1]}"
  # A pattern or a number of levels: nothing to offer.
  [[ "$prev" == --exclude || "$prev" == --max-depth ]] && return
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    [[ "$word" == --undo ]] && undo=1
  done
  if [[ "$cur" == -* ]]; then
    COMPREPLY=($(compgen -W "--no-window --dry-run --json -q --quiet -v --verbose --accept-synonyms --no-journal --exclude --max-depth --skip-hidden --undo --list -h --help -V --version" -- "$cur"))
    return
  fi
  # After --undo, wherever it came: the journals, newest first, unless a
  # path is being typed.
  if [[ -n "$undo" && "$cur" != */* ]]; then
    COMPREPLY=($(compgen -W "$(_namorex_journals)" -- "$cur"))
    compopt -o nosort 2>/dev/null
    return
  fi
  COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _namorex namorex
