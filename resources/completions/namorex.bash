# bash completion for namorex; its options are checked against --help.
_namorex() {
  local cur prev
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD-1]}"
  if [[ "$prev" == --undo ]]; then
    local journals="${XDG_STATE_HOME:-$HOME/.local/state}/namorex/journal"
    COMPREPLY=($(compgen -f -- "${cur:-$journals/}"))
    return
  fi
  if [[ "$cur" == -* ]]; then
    COMPREPLY=($(compgen -W "--no-window --dry-run --json -q --quiet -v --verbose --accept-synonyms --no-journal --undo -h --help -V --version" -- "$cur"))
    return
  fi
  COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _namorex namorex
