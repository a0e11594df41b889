// Entry point: opens the window and hands over to the program flow.
int main() { return 0; }
