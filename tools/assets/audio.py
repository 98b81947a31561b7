"""Renders the music and the sound effects."""


def jobs(data):
    return ()
