# fish completion for namorex; its options are checked against --help.
complete -c namorex -l no-window -d 'Run in the terminal, without the window'
complete -c namorex -l dry-run -d 'Rename nothing; print OLD -> NEW'
complete -c namorex -l json -d 'One JSON line per file, then a summary'
complete -c namorex -s q -l quiet -d 'Only the summary line on standard error'
complete -c namorex -s v -l verbose -d 'Log every file and the loading lines too'
complete -c namorex -l undo -r -F -d 'Rename the files of the last run (or of JOURNAL) back'
complete -c namorex -s h -l help -d 'Show the options'
complete -c namorex -s V -l version -d 'Show the version'
