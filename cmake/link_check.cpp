// Linked with every object of one folder's library: it links only when each of them finds
// what it calls in the folders below.
int main() { return 0; }
