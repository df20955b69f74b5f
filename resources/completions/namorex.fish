# fish completion for namorex; its options are checked against --help.

# The journals not undone yet, newest first, by name (--undo takes a name
# for the journal of that name in the journal folder).
function __namorex_journals
    set --local state $XDG_STATE_HOME
    string match -q -- '/*' "$state"; or set state $HOME/.local/state
    set --local journals $state/namorex/journal/*.jsonl
    test (count $journals) -gt 0; or return
    for journal in $journals[-1..1]
        test -f $journal; and string replace -r '.*/' '' -- $journal
    end
end

complete -c namorex -l no-window -d 'Run in the terminal, without the window'
complete -c namorex -l dry-run -d 'Rename nothing; print OLD -> NEW'
complete -c namorex -l json -d 'One JSON line per file, then a summary'
complete -c namorex -s q -l quiet -d 'Only the summary line on standard error'
complete -c namorex -s v -l verbose -d 'Log every file and the loading lines too'
complete -c namorex -l accept-synonyms -d 'Leave photo.jpeg and scan.tiff as they are'
complete -c namorex -l no-journal -d 'Rename without writing a journal (no undo)'
complete -c namorex -l exclude -x -d 'Leave out what a glob matches, on names or on paths below the folder'
complete -c namorex -l max-depth -x -d 'Go at most N levels down into dropped folders'
complete -c namorex -l skip-hidden -d 'Leave out names beginning with a dot'
complete -c namorex -l undo -d 'Rename the files of the last run (or of JOURNAL) back'
complete -c namorex -l list -d 'With --undo: list the runs, newest first'
complete -c namorex -s h -l help -d 'Show the options'
complete -c namorex -s V -l version -d 'Show the version'
# After --undo, wherever it came: the journals, newest first.
complete -c namorex -n '__fish_seen_argument -l undo' -k -f -a '(__namorex_journals)' -d 'Journal'
