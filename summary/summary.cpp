// The lesson menu of the summary program.
